#pragma once

#include <optional>
#include <span>
#include <vector>

#include "models/geometry/solid.h"

namespace gb::baker {

/// What is left of a face inside all the planes, if anything.
std::optional<Face> ClipFace(Face face, std::span<const Plane> planes);

struct ClippedSolid {
  std::vector<Face> kept;
  /// The new faces on the planes, which close the solid again. They have the default surface.
  std::vector<Face> caps;
};

/// The share of a closed surface, with its paint, that lies inside all the planes. Wiggles smaller
/// than `capTolerance` are left out of the caps' outlines.
ClippedSolid ClipSolid(const std::vector<Face>& faces, std::span<const Plane> planes,
                       double capTolerance = 1e-9);

/// Takes a convex volume out of a closed surface and lines the hollow with `lining`.
void Carve(std::vector<Face>& faces, std::span<const Plane> volume, const Surface& lining);

/// The planes of a convex solid; empty if it is not convex.
std::vector<Plane> PlanesOfConvex(const std::vector<Face>& faces);

/// Splits the faces along an axis into even strips no wider than `width`.
void Slice(std::vector<Face>& faces, int axis, double width);

}  // namespace gb::baker
