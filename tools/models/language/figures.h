#pragma once

#include <vector>

#include "models/geometry/curve.h"
#include "models/language/call.h"

// The flat figures that slabs, profiles and paint are made from.
namespace gb::baker {

/// The curve through an option's "x,y" or "x,y,rounding" points.
Contour ReadCurve(const Call& call, const std::string& option, bool closed, double tolerance);

/// The outline of the call's figure, followed by its holes.
std::vector<Contour> ReadOutlines(const Call& call, double tolerance);

/// The call's figure, which may also be a line or a text, in convex pieces.
std::vector<Contour> ReadPieces(const Call& call, double tolerance);

}  // namespace gb::baker
