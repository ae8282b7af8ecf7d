#pragma once

#include <string>
#include <vector>

#include "models/geometry/solid.h"
#include "models/language/call.h"

namespace gb::baker {

/// How finely shapes are cut, in the units of the statement at hand.
struct Detail {
  /// How far a face may stray from the curved surface it stands for.
  double tolerance = 0;
  /// Longer faces are split, to give the baked shading vertices to sit on.
  double longestEdge = 0;
};

bool IsShape(const std::string& verb);

/// The faces of a shape statement, with normals, before it is placed.
std::vector<Face> BuildShape(const Call& call, const Detail& detail);

}  // namespace gb::baker
