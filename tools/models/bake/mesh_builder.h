#pragma once

#include <span>
#include <vector>

#include "engine/render/model.h"
#include "models/geometry/solid.h"
#include "models/geometry/voxel_grid.h"

namespace gb::baker {

/// Marks the faces that lie wholly inside another solid of their part.
void BuryHiddenFaces(std::span<Solid> solids);

int CountTriangles(const std::vector<Face>& faces);

/// The visible faces as an indexed mesh about `origin`, shaded by what `surroundings` holds.
/// Lengths are metres.
ModelMesh BuildMesh(const std::vector<Face>& faces, const VoxelGrid& surroundings,
                    const Point& origin = Point(0));

}  // namespace gb::baker
