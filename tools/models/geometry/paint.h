#pragma once

#include <optional>
#include <span>
#include <vector>

#include "models/geometry/curve.h"
#include "models/geometry/solid.h"

namespace gb::baker {

/// A flat figure that is sprayed onto solids along the z axis of its own frame.
struct Stencil {
  /// Convex pieces, which may overlap.
  std::vector<Contour> pieces;
  Matrix frame{1};
  /// Also reaches the faces that are turned away.
  bool through = false;
  /// The z in its frame at which the spray stops.
  std::optional<double> reach;
};

/// Lays the figure over the solids as faces of its own, which gives it an exact edge however coarse
/// the mesh below is. False if it touched nothing.
bool Paint(std::span<Solid> solids, const Stencil& stencil, const Surface& surface);

}  // namespace gb::baker
