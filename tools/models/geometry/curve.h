#pragma once

#include <optional>
#include <vector>

#include "models/geometry/solid.h"

namespace gb::baker {

/// A position in x, y and z, and in w a tube's radius there.
using PathPoint = glm::dvec4;
using Path = std::vector<PathPoint>;
using Contour = std::vector<Point2>;

struct Knot {
  PathPoint point{};
  /// The radius that rounds this corner. On a smooth curve any value keeps the corner sharp.
  std::optional<double> rounding;
};

struct CurveStyle {
  bool closed = false;
  bool smooth = false;
  /// How far the straight pieces may stray from the true curve.
  double tolerance = 0;
};

/// A polyline through the knots.
Path Trace(const std::vector<Knot>& knots, const CurveStyle& style);

/// How many straight pieces an arc of that many degrees needs; a circle gets at least eight.
int ArcSegments(double radius, double degrees, double tolerance);

/// The point on the unit circle at an angle in degrees.
Point2 Direction(double degrees);

/// Positive if the contour runs from +x towards +y.
double SignedArea(const Contour& contour);

/// Per point, the offset that moves the contour one unit to the left of its direction.
Contour LeftOffsets(const Contour& contour, bool closed);

/// Convex contours that cover a line of that width with square ends.
std::vector<Contour> Stroke(Contour line, double width);

}  // namespace gb::baker
