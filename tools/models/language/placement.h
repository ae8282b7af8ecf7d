#pragma once

#include <vector>

#include "models/geometry/solid.h"
#include "models/language/call.h"

namespace gb::baker {

/// Euler degrees in the engine's order: about z, then x, then y.
Matrix Rotation(const Point& degrees);

/// One of the copies that `repeat`, `around` and `mirror` ask for.
struct Copy {
  /// The values of `i`, `j` and `k`; empty if the statement is not repeated.
  std::vector<int> counters;
  /// Counts the repeats, and picks from colour lists.
  int number = 0;
  Matrix matrix{1};
};

std::vector<Copy> ReadCopies(const Call& call);

/// Where `scale`, the facing, `turn`, `at` and `swing` put a shape or a group, in that order.
Matrix ReadPlacement(const Call& call);

/// The same for paint, which is placed within the plane that it is sprayed from.
Matrix ReadCanvas(const Call& call);

}  // namespace gb::baker
