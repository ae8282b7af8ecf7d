#pragma once

#include "base/math.h"
#include "base/rect.h"

namespace gb::ui {

/// A mapping of the plane: where it takes the two unit vectors and the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  /// A node's pose, seen from the front.
  static Affine FromPose(Vec3 position, Quat rotation, Vec3 scale) {
    return {Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y, Vec2(position)};
  }

  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }

  /// Applies `inner` first.
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }

  /// Zero if it flattens the plane, negative if it mirrors it.
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  /// The point that is mapped to this one; the origin if the mapping is flat.
  Vec2 Unmap(Vec2 point) const {
    const float determinant = Determinant();
    const Vec2 d = point - origin;
    return determinant == 0 ? Vec2(0, 0)
                            : Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / determinant;
  }

  /// The upright rectangle around a mapped one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around((*this)(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
  }
};

}  // namespace gb::ui
