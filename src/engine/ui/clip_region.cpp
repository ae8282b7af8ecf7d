/*
 * Represents a mask as half-planes in canvas space plus an upright bounding rectangle. Narrowed
 * copies the region and appends sides, so nested masks add up. Contains and Cut then test points
 * by their depth behind each side.
 */
#include "engine/ui/clip_region.h"

#include <algorithm>
#include <cmath>

namespace gb::ui {
namespace {

constexpr int kSidesPerCorner = 8;

FlatVertex Between(const FlatVertex& a, const FlatVertex& b, float t) {
  return {.position = Lerp(a.position, b.position, t),
          .uv = Lerp(a.uv, b.uv, t),
          .color = Color32::From(Lerp(a.color.ToColor(), b.color.ToColor(), t))};
}

}  // namespace

ClipRegion ClipRegion::Narrowed(const Rect& rect, float cornerRadius,
                                const Affine& toCanvas) const {
  ClipRegion region = *this;
  region.bounds_ = bounds_.Intersection(toCanvas.Bounds(rect));

  // A radius cannot exceed half the shorter side: 30 on a 100 by 40 rectangle becomes 20.
  const float radius = std::min({cornerRadius, rect.Width() / 2, rect.Height() / 2});
  const Rect core = rect.Expanded(-radius);
  const int count = radius > 0 ? 4 * kSidesPerCorner : 4;
  const float handedness = toCanvas.Determinant() < 0 ? -1 : 1;
  for (int i = 0; i < count; ++i) {
    const float angle = 2 * kPi * i / count;
    const Vec2 outward(std::cos(angle), std::sin(angle));
    const Vec2 touch = core.At({outward.x > 0, outward.y > 0}) + outward * radius;
    // The edge's direction is mapped and then turned, because a normal mapped directly would no
    // longer be perpendicular under uneven scaling. A mirroring map reverses the turn, which
    // handedness undoes. The normal is not of unit length, so depths serve only for signs and
    // ratios.
    const Vec2 along = toCanvas.y * outward.x - toCanvas.x * outward.y;
    const Vec2 inward = Vec2(-along.y, along.x) * handedness;
    region.sides_.push_back({inward, glm::dot(inward, toCanvas(touch))});
  }
  return region;
}

bool ClipRegion::Contains(Vec2 point) const {
  return bounds_.Contains(point) &&
         std::ranges::all_of(sides_, [point](const Side& side) { return side.Depth(point) >= 0; });
}

void ClipRegion::Cut(std::vector<FlatVertex>& polygon) const {
  // Each side cuts what the previous one left. Bounds are not applied here, so an unmasked region
  // leaves the polygon as it is.
  std::vector<FlatVertex> kept;
  for (const Side& side : sides_) {
    const auto inside = [&](const FlatVertex& vertex) { return side.Depth(vertex.position) >= 0; };
    if (std::ranges::all_of(polygon, inside)) {
      continue;
    }
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const FlatVertex& from = polygon[i];
      const FlatVertex& to = polygon[(i + 1) % polygon.size()];
      if (inside(from)) {
        kept.push_back(from);
      }
      if (inside(from) != inside(to)) {
        const float depth = side.Depth(from.position);
        // Depths of 3 and -1 put the new vertex at t = 0.75. One end is inside and the other is
        // not, so the divisor cannot be zero.
        kept.push_back(Between(from, to, depth / (depth - side.Depth(to.position))));
      }
    }
    polygon.swap(kept);
  }
}

}  // namespace gb::ui
