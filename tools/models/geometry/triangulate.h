#pragma once

#include <vector>

#include "models/geometry/solid.h"

namespace gb::baker {

using Loop = std::vector<Point>;

/// Convex faces, turned towards `normal`, that cover what the coplanar loops wind around. Loops may
/// be concave, cross, or run the other way round to make holes.
std::vector<Face> FillLoops(const std::vector<Loop>& loops, const Point& normal);

}  // namespace gb::baker
