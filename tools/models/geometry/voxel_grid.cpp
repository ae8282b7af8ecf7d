/*
 * Decides what is inside a solid by following rays along +z and adding up the surfaces they enter
 * and leave. The VoxelGrid constructor first stores these changes per voxel in `filled_`, then
 * replaces them with 0 or 1 by a running sum up each column. Encloses applies the same count to a
 * single point.
 */
#include "models/geometry/voxel_grid.h"

#include <algorithm>
#include <optional>

namespace gb::baker {
namespace {

/// Keeps the rays along z off the edges of symmetric shapes.
constexpr Point kSkew{0.01317, 0.02713, 0.00731};

struct Crossing {
  double z;
  /// +1 where a ray along +z enters the solid, -1 where it leaves.
  int winding;
};

std::optional<Crossing> CrossTriangle(const Point& a, const Point& b, const Point& c,
                                      const Point2& ray) {
  const auto weight = [&](const Point& from, const Point& to) {
    return (from.x - ray.x) * (to.y - ray.y) - (from.y - ray.y) * (to.x - ray.x);
  };
  // Twice the signed areas, seen along z, of the triangles that the ray forms with the edges. For
  // corners (0,0,0), (3,0,3), (0,3,6) and the ray (1,1) they are 3, 3, 3: the ray leaves at z = 27
  // / 9 = 3. Upright triangles give weights that sum to 0, so they never reach the division.
  const Point weights(weight(b, c), weight(c, a), weight(a, b));
  const bool leaves = weights.x > 0 && weights.y > 0 && weights.z > 0;
  const bool enters = weights.x < 0 && weights.y < 0 && weights.z < 0;
  if (!leaves && !enters) {
    return std::nullopt;
  }
  return Crossing{glm::dot(weights, Point(a.z, b.z, c.z)) / (weights.x + weights.y + weights.z),
                  enters ? 1 : -1};
}

void ForEachTriangle(const std::vector<Face>& faces, const auto& visit) {
  for (const Face& face : faces) {
    for (std::size_t i = 2; face.layer == 0 && i < face.corners.size(); ++i) {
      visit(face.corners[0].position, face.corners[i - 1].position, face.corners[i].position);
    }
  }
}

}  // namespace

VoxelGrid::VoxelGrid(std::span<const Solid> solids, double spacing, int margin)
    : spacing_(spacing) {
  const Bounds bounds = BoundsOf(solids);
  // An extent of 10 with spacing 1 and margin 2 needs 10 + 4 + 1 = 15 voxels, which reach 7 from
  // the centre where the solids reach 5.
  size_ = Voxel(glm::ceil(bounds.Size() / spacing)) + 2 * margin + 1;
  origin_ = bounds.Center() - (Point(size_ - 1) / 2.0 + kSkew) * spacing;
  filled_.resize(static_cast<std::size_t>(size_.x) * size_.y * size_.z);
  for (const Solid& solid : solids) {
    ForEachTriangle(solid.faces, [this](const auto&... corners) { AddCrossings(corners...); });
  }
  for (int column = 0; column < Count(); column += size_.z) {
    int winding = 0;
    for (int index = column; index < column + size_.z; ++index) {
      // Overlapping solids raise the sum above 1, so leaving one of them does not end the filled
      // stretch.
      winding += filled_[index];
      filled_[index] = winding > 0 ? 1 : 0;
    }
  }
}

bool VoxelGrid::IsFilledAt(const Point& position) const {
  const Voxel voxel = Nearest(position);
  // The range check must come before IndexOf: in a 4x4x4 grid, voxel (0,0,4) would get index 4,
  // which belongs to (0,1,0).
  return voxel.x >= 0 && voxel.y >= 0 && voxel.z >= 0 && voxel.x < size_.x && voxel.y < size_.y &&
         voxel.z < size_.z && IsFilled(IndexOf(voxel));
}

void VoxelGrid::AddCrossings(const Point& a, const Point& b, const Point& c) {
  const Voxel low = Nearest(glm::min(a, glm::min(b, c)));
  const Voxel high = Nearest(glm::max(a, glm::max(b, c)));
  for (int x = low.x; x <= high.x; ++x) {
    for (int y = low.y; y <= high.y; ++y) {
      if (const auto crossing = CrossTriangle(a, b, c, PositionOf({x, y, 0}))) {
        // The first voxel beyond the crossing takes the change: a surface 3.4 spacings above the
        // origin counts from voxel 4.
        const int behind = static_cast<int>((crossing->z - origin_.z) / spacing_) + 1;
        filled_[IndexOf({x, y, std::min(behind, size_.z - 1)})] += crossing->winding;
      }
    }
  }
}

bool Encloses(const std::vector<Face>& faces, const Point& point) {
  const Point2 ray = point + kSkew * 1e-6;
  int winding = 0;
  ForEachTriangle(faces, [&](const auto&... corners) {
    if (const auto crossing = CrossTriangle(corners..., ray); crossing && crossing->z < point.z) {
      winding += crossing->winding;
    }
  });
  return winding > 0;
}

}  // namespace gb::baker
