#pragma once

#include <span>
#include <vector>

#include "models/geometry/solid.h"

namespace gb::baker {

using Voxel = glm::ivec3;

/// Which points of a regular grid lie inside any of some solids.
class VoxelGrid {
 public:
  /// The grid reaches `margin` voxels beyond the solids on every side.
  VoxelGrid(std::span<const Solid> solids, double spacing, int margin);

  double Spacing() const { return spacing_; }
  const Voxel& Size() const { return size_; }
  int Count() const { return static_cast<int>(filled_.size()); }

  int IndexOf(const Voxel& voxel) const {
    return (voxel.x * size_.y + voxel.y) * size_.z + voxel.z;
  }
  Voxel VoxelOf(int index) const {
    return {index / (size_.y * size_.z), index / size_.z % size_.y, index % size_.z};
  }
  /// How much the index grows with one step along each axis.
  Voxel Strides() const { return {size_.y * size_.z, size_.z, 1}; }
  Point PositionOf(const Point& voxel) const { return origin_ + voxel * spacing_; }
  Voxel Nearest(const Point& position) const {
    return glm::floor((position - origin_) / spacing_ + 0.5);
  }

  bool IsFilled(int index) const { return filled_[index] != 0; }
  /// False outside the grid.
  bool IsFilledAt(const Point& position) const;

 private:
  void AddCrossings(const Point& a, const Point& b, const Point& c);

  double spacing_;
  Point origin_{};
  Voxel size_{};
  std::vector<std::int8_t> filled_;
};

/// Whether a closed surface encloses the point.
bool Encloses(const std::vector<Face>& faces, const Point& point);

}  // namespace gb::baker
