/*
 * Stores two corners and derives size, center and overlap from them; nothing puts the corners in
 * order, and a reversed pair counts as empty.
 */
#pragma once

#include "base/math.h"

namespace gb {

/// An axis-aligned rectangle between two corners.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  static Rect Around(Vec2 center, Vec2 size) { return FromSize(center - size * 0.5f, size); }

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  /// The point at those fractions of the width and the height.
  Vec2 At(Vec2 fractions) const { return min + Size() * fractions; }
  // Written as a negation so that a NaN corner also counts as empty.
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

  // Edges are included, so a rectangle of zero size still contains its own corner.
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }

  // Rectangles that lie apart give reversed corners: 0 to 10 and 20 to 30 give min 20 and max 10,
  // which IsEmpty reports.
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }

  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Expanded(float margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace gb
