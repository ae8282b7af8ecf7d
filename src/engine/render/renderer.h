#pragma once

#include "engine/scene/component.h"

namespace gb {

/// What meshes and particles have in common: cameras draw them at their node while enabled.
class Renderer : public Component {
 public:
  /// Below a painter: the layer of the interface to be drawn in. Zero stays with the node's parent.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  int sortingOrder_ = 0;
};

}  // namespace gb
