#pragma once

#include <vector>

#include "engine/render/model.h"
#include "models/geometry/solid.h"
#include "models/geometry/voxel_grid.h"

namespace gb::baker {

/// Breaks an object along the walls of Voronoi cells spread through its matter. Lengths are metres.
class Fracturer {
 public:
  /// Both must outlive the fracturer; `grid` is made from `solids`.
  Fracturer(const std::vector<Solid>& solids, const VoxelGrid& grid);

  /// How many chunks of about that width the object makes.
  int CountChunks(double width) const;

  /// Close to `count` fragments, in `groups` clusters.
  std::vector<ModelFragment> Break(int count, int groups) const;

 private:
  std::vector<Face> CutCell(const std::vector<Point>& seeds, int cell) const;
  void LinkNeighbours(const std::vector<Point>& seeds, std::vector<ModelFragment>& fragments) const;

  const std::vector<Solid>& solids_;
  const VoxelGrid& grid_;
  std::vector<Bounds> bounds_;
  /// The sorted indices of the voxels that hold any of the object, however thin it is there.
  std::vector<int> matter_;
};

}  // namespace gb::baker
