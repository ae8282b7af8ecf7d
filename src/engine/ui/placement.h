#pragma once

#include <functional>

#include "engine/ui/affine.h"
#include "engine/ui/clip_region.h"

namespace gb {
class Node;
}

namespace gb::ui {

class Box;
class Canvas;

/// Where and how a node appears, given all the nodes above it.
struct Placement {
  Node* node = nullptr;
  /// Null for a plain node, such as one with a mesh or particles.
  Box* box = nullptr;
  /// To canvas units, from the canvas's centre.
  Affine toCanvas;
  /// Valid during the visit only.
  const ClipRegion* clip = nullptr;
  float alpha = 1;
  int order = 0;
  bool takesPointer = true;
};

/// Which nodes a walk needs: faded ones are not drawn, but do take the pointer.
enum class Reach { Visible, Touchable };

/// Visits a canvas's active nodes in the order of the tree, which within one sorting order is from
/// back to front. Inside a mask, a box that lies far outside it is skipped with all its children.
void WalkCanvas(Canvas& canvas, Reach reach, const std::function<void(const Placement&)>& visit);

}  // namespace gb::ui
