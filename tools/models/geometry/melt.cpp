#include "models/geometry/melt.h"

#include <meshoptimizer.h>

#include <algorithm>

#include "models/geometry/voxel_grid.h"

namespace gb::baker {
namespace {

constexpr int kVoxelsPerRadius = 3;
constexpr int kMostVoxelsPerSide = 140;
constexpr int kBlurPasses = 3;
constexpr int kMargin = kBlurPasses + 3;
/// A little under a half, which makes up for what blurring takes from round shapes.
constexpr float kSkinDensity = 0.44f;
constexpr double kCoarsestError = 0.01;

/// The blurred grid, which reads 1 deep inside the solids and 0 far from them.
class DensityField {
 public:
  explicit DensityField(const VoxelGrid& grid) : grid_(grid), density_(grid.Count()) {
    for (int i = 0; i < grid.Count(); ++i) {
      density_[i] = grid.IsFilled(i) ? 1.0f : 0.0f;
    }
    for (int pass = 0; pass < kBlurPasses * 3; ++pass) {
      Blur(grid.Strides()[pass % 3]);
    }
  }

  bool IsInside(int index) const { return density_[index] > kSkinDensity; }

  /// The mean of the points where the skin crosses the edges of the cube above a voxel.
  Point SkinPoint(int index) const {
    Point sum{};
    int crossings = 0;
    for (int edge = 0; edge < 12; ++edge) {
      const int axis = edge / 4;
      Voxel start{};
      start[(axis + 1) % 3] = edge & 1;
      start[(axis + 2) % 3] = edge >> 1 & 1;
      const int from = index + grid_.IndexOf(start);
      const int to = from + grid_.Strides()[axis];
      if (IsInside(from) != IsInside(to)) {
        sum += Point(start);
        sum[axis] += (kSkinDensity - density_[from]) / (density_[to] - density_[from]);
        ++crossings;
      }
    }
    return grid_.PositionOf(Point(grid_.VoxelOf(index)) + sum / static_cast<double>(crossings));
  }

 private:
  // The margin is empty, so running over the end of a row does no harm.
  void Blur(int stride) {
    const std::vector<float> sharp = density_;
    for (int i = 2 * stride; i < grid_.Count() - 2 * stride; ++i) {
      density_[i] = (sharp[i - 2 * stride] + sharp[i + 2 * stride]) * 0.125f +
                    (sharp[i - stride] + sharp[i] + sharp[i + stride]) * 0.25f;
    }
  }

  const VoxelGrid& grid_;
  std::vector<float> density_;
};

struct Net {
  std::vector<glm::vec3> points;
  std::vector<unsigned> indices;
};

/// Surface nets: a quad across every grid edge that the skin crosses.
Net SkinOf(const VoxelGrid& grid) {
  const DensityField field(grid);
  const Voxel strides = grid.Strides();
  Net net;
  std::vector<int> pointOf(grid.Count(), -1);
  const auto addCorner = [&](int cube) {
    if (pointOf[cube] < 0) {
      pointOf[cube] = static_cast<int>(net.points.size());
      net.points.emplace_back(field.SkinPoint(cube));
    }
    net.indices.push_back(pointOf[cube]);
  };
  for (int i = 0; i < grid.Count() - strides.x; ++i) {
    for (int axis = 0; axis < 3; ++axis) {
      if (field.IsInside(i) == field.IsInside(i + strides[axis])) {
        continue;
      }
      const int u = strides[(axis + (field.IsInside(i) ? 1 : 2)) % 3];
      const int v = strides[(axis + (field.IsInside(i) ? 2 : 1)) % 3];
      for (const int cube : {i, i - u, i - u - v, i, i - u - v, i - v}) {
        addCorner(cube);
      }
    }
  }
  return net;
}

}  // namespace

std::vector<Face> Melt(std::span<const Solid> solids, double radius, double tolerance) {
  const Bounds bounds = BoundsOf(solids);
  const double spacing = std::max(radius / kVoxelsPerRadius, bounds.Longest() / kMostVoxelsPerSide);
  Net net = SkinOf(VoxelGrid(solids, spacing, kMargin));
  if (net.points.empty()) {
    return {};
  }
  const auto error = static_cast<float>(std::min(tolerance / bounds.Longest(), kCoarsestError));
  net.indices.resize(meshopt_simplify(net.indices.data(), net.indices.data(), net.indices.size(),
                                      &net.points[0].x, net.points.size(), sizeof(glm::vec3), 0,
                                      error, 0, nullptr));
  std::vector<Face> faces(net.indices.size() / 3);
  for (std::size_t i = 0; i < net.indices.size(); ++i) {
    faces[i / 3].corners.push_back({net.points[net.indices[i]]});
  }
  std::erase_if(faces, [](const Face& face) { return face.AreaNormal() == Point(0); });
  SmoothNormals(faces, 89);
  return faces;
}

}  // namespace gb::baker
