/*
 * Turns faces into an indexed, shaded mesh and marks the faces that other solids hide.
 * BuryHiddenFaces has to run before the counting and building, which only read the flag that it
 * sets. BuildMesh feeds the unburied faces to a MeshBuilder, which fans each into triangles,
 * merges matching corners and shades each new vertex, by rays through the voxel grid unless its
 * face is broken or glows.
 */
#include "models/bake/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "models/geometry/curve.h"

namespace gb::baker {
namespace {

/// How far each layer of paint floats above the one below.
constexpr double kPaintThickness = 0.00012;
/// A face this close to another solid counts as touching it.
constexpr double kContactGap = 0.00002;
constexpr double kSmallestArea = 1e-10;

constexpr int kRayCount = 96;
constexpr double kGoldenAngle = 137.50776;
/// The distances, in voxels, at which a ray looks for something in its way.
constexpr double kRaySteps[] = {1, 2, 3.2, 4.8, 7, 10, 14};
constexpr double kRayLift = 1.1;
constexpr double kLowestRay = 0.2;
constexpr double kDeepestShade = 0.55;
/// A covered vertex is never seen itself, but its shade runs out to the crease where it emerges.
constexpr std::uint8_t kCoveredOcclusion = 190;
constexpr std::uint8_t kBrokenOcclusion = 225;

const std::vector<Point>& Rays() {
  // The heights step evenly from 95/96 down to -95/96 while the golden angle turns each ray from
  // the last, which spreads them evenly over the sphere. They are built on first use and then
  // shared.
  static const std::vector<Point> rays = [] {
    std::vector<Point> spiral;
    for (int i = 0; i < kRayCount; ++i) {
      const double y = 1 - (2 * i + 1.0) / kRayCount;
      const Point2 ring = Direction(kGoldenAngle * i) * std::sqrt(1 - y * y);
      spiral.emplace_back(ring.x, y, ring.y);
    }
    return spiral;
  }();
  return rays;
}

double Blockage(const VoxelGrid& grid, const Point& start, const Point& ray) {
  for (const double step : kRaySteps) {
    if (grid.IsFilledAt(start + ray * (step * grid.Spacing()))) {
      // The steps ascend, so the first hit is the nearest. A hit 1 voxel away gives 1 - 1/28,
      // about 0.96, and one 14 voxels away gives 0.5.
      return 1 - step / (2 * std::ranges::max(kRaySteps));
    }
  }
  return 0;
}

std::uint8_t Occlusion(const VoxelGrid& grid, const Point& position, const Point& normal) {
  // The start is lifted off the surface so that the voxels just under the face do not block its
  // own rays.
  const Point start = position + normal * (kRayLift * grid.Spacing());
  if (grid.IsFilledAt(start)) {
    return kCoveredOcclusion;
  }
  double blocked = 0;
  double total = 0;
  for (const Point& ray : Rays()) {
    if (const double weight = glm::dot(ray, normal); weight > kLowestRay) {
      blocked += weight * Blockage(grid, start, ray);
      total += weight;
    }
  }
  // With nothing in the way this gives 255. With every ray blocked one voxel away it gives 255 *
  // (1 - 0.55 * 0.964), cut to 119.
  return static_cast<std::uint8_t>(255 * (1 - kDeepestShade * blocked / total));
}

bool IsBuriedIn(const Face& face, const Solid& solid, const Bounds& bounds) {
  const Point lift = glm::normalize(face.AreaNormal()) * kContactGap;
  // The centre, corners and edge midpoints are probed, nine points for a quad. Each is lifted
  // outward, so a face that rests against the cover is tested just inside it.
  std::vector<Point> probes{face.Center() + lift};
  for (std::size_t i = 0; i < face.corners.size(); ++i) {
    const Point& corner = face.corners[i].position;
    probes.push_back(corner + lift);
    probes.push_back((corner + face.corners[(i + 1) % face.corners.size()].position) / 2.0 + lift);
  }
  return std::ranges::all_of(probes, [&](const Point& p) { return bounds.Contains(p); }) &&
         std::ranges::all_of(probes, [&](const Point& p) { return Encloses(solid.faces, p); });
}

class MeshBuilder {
 public:
  MeshBuilder(const VoxelGrid& surroundings, const Point& origin)
      : surroundings_(surroundings), origin_(origin) {}

  void Add(const Face& face) {
    for (std::size_t i = 2; i < face.corners.size(); ++i) {
      const Corner& first = face.corners[0];
      const Corner& second = face.corners[i - 1];
      const Corner& third = face.corners[i];
      const Point area =
          glm::cross(second.position - first.position, third.position - first.position);
      // The cross product is twice the area. Legs of 0.000005 give 2.5e-11, so that sliver is
      // dropped, and its corners are not looked up, which leaves no unused vertices.
      if (glm::length(area) > kSmallestArea) {
        mesh_.indices.insert(mesh_.indices.end(),
                             {IndexOf(first, face), IndexOf(second, face), IndexOf(third, face)});
      }
    }
  }

  ModelMesh Take() { return std::move(mesh_); }

 private:
  using Key = std::pair<std::array<long, 6>, Surface>;

  std::uint16_t IndexOf(const Corner& corner, const Face& face) {
    const Point normal = glm::normalize(corner.normal);
    const Point position = corner.position + normal * (kPaintThickness * face.layer);
    Key key{{}, face.surface};
    for (int axis = 0; axis < 3; ++axis) {
      // Corners merge when they agree to about a micrometre in position, a hundredth in normal and
      // exactly in surface: 0.0123456 becomes 12346. Paint layers stay apart because their lift is
      // already in the position.
      key.first[axis] = std::lround(position[axis] * 1e6);
      key.first[axis + 3] = std::lround(normal[axis] * 100);
    }
    const auto [entry, isNew] = indices_.try_emplace(key, mesh_.vertices.size());
    if (entry->second > UINT16_MAX) {
      throw std::runtime_error("a mesh has more vertices than its indices can name");
    }
    if (isNew) {
      const auto& [color, gloss, metal, glow] = face.surface;
      // Shade is not part of the key, so the first face to bring in a vertex settles it for later
      // ones.
      const std::uint8_t occlusion = face.broken ? kBrokenOcclusion
                                     : glow > 0  ? UINT8_MAX
                                                 : Occlusion(surroundings_, position, normal);
      mesh_.vertices.push_back({position - origin_,
                                normal,
                                {color[0], color[1], color[2], 255},
                                gloss,
                                metal,
                                glow,
                                occlusion});
    }
    return static_cast<std::uint16_t>(entry->second);
  }

  const VoxelGrid& surroundings_;
  Point origin_;
  ModelMesh mesh_;
  // The values are wider than the mesh's indices, so that IndexOf can notice number 65536 before
  // the cast wraps it to 0.
  std::map<Key, std::size_t> indices_;
};

}  // namespace

void BuryHiddenFaces(std::span<Solid> solids) {
  for (const Solid& cover : solids) {
    const Bounds bounds = BoundsOf(cover.faces);
    for (Solid& solid : solids) {
      if (&solid == &cover || solid.part != cover.part) {
        continue;
      }
      for (Face& face : solid.faces) {
        // The small box around one corner rules out distant faces before the costlier probes, and
        // a buried face is not probed again. The |= keeps a mark that an earlier cover set.
        face.buried |= bounds.Overlaps({face.corners[0].position - kContactGap,
                                        face.corners[0].position + kContactGap}) &&
                       !face.buried && IsBuriedIn(face, cover, bounds);
      }
    }
  }
}

int CountTriangles(const std::vector<Face>& faces) {
  int count = 0;
  for (const Face& face : faces) {
    // A fan over n corners has n - 2 triangles, so a pentagon counts as 3. Slivers that BuildMesh
    // drops are still counted.
    count += face.buried ? 0 : static_cast<int>(face.corners.size()) - 2;
  }
  return count;
}

ModelMesh BuildMesh(const std::vector<Face>& faces, const VoxelGrid& surroundings,
                    const Point& origin) {
  MeshBuilder builder(surroundings, origin);
  for (const Face& face : faces) {
    if (!face.buried) {
      builder.Add(face);
    }
  }
  return builder.Take();
}

}  // namespace gb::baker
