#pragma once

#include <vector>

#include "base/rect.h"
#include "engine/render/draw_list.h"
#include "engine/ui/affine.h"

namespace gb::ui {

/// A convex part of the canvas that masks leave open. Cutting on the processor lets a mask be
/// round or turned, and costs no draw call.
class ClipRegion {
 public:
  /// The whole canvas, whose edges the driver cuts by itself.
  explicit ClipRegion(const Rect& canvas) : bounds_(canvas) {}

  /// What is left inside a rectangle with round corners, mapped to the canvas.
  ClipRegion Narrowed(const Rect& rect, float cornerRadius, const Affine& toCanvas) const;

  bool IsMasked() const { return !sides_.empty(); }
  const Rect& Bounds() const { return bounds_; }
  bool Contains(Vec2 point) const;
  /// Cuts a convex polygon down to its part inside, which may be nothing.
  void Cut(std::vector<FlatVertex>& polygon) const;

 private:
  struct Side {
    Vec2 inward;
    float offset;

    float Depth(Vec2 point) const { return glm::dot(inward, point) - offset; }
  };

  Rect bounds_;
  std::vector<Side> sides_;
};

}  // namespace gb::ui
