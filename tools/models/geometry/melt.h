#pragma once

#include <span>
#include <vector>

#include "models/geometry/solid.h"

namespace gb::baker {

/// One smooth skin over the solids, as if they had been left in the sun: joints fill in and edges
/// soften over about `radius`, and anything much thinner than that melts away. Paint is lost.
std::vector<Face> Melt(std::span<const Solid> solids, double radius, double tolerance);

}  // namespace gb::baker
