#pragma once

#include <vector>

#include "models/geometry/curve.h"
#include "models/geometry/solid.h"

// Each function gives the closed, outward-turned faces of one shape, still without normals.
namespace gb::baker {

/// A box about the origin, its edges rounded with that radius.
std::vector<Face> MakeBox(const Point& size, double rounding, double tolerance);

struct LatheStyle {
  int sides = 8;
  /// The profile is a ring of its own, instead of being joined to the axis at both ends.
  bool closed = false;
  /// Grooves around the axis, and their depth as a share of the radius.
  int ribs = 0;
  double ribDepth = 0;
};

/// A profile of (radius, height) points turned about the y axis.
std::vector<Face> MakeLathe(Contour profile, const LatheStyle& style);

/// The profile of a vessel whose outer wall runs from the axis up to the rim.
Contour Hollowed(const Contour& wall, double thickness);

/// Contours in x and y given a depth about z = 0. The first is the outline, the others are holes.
std::vector<Face> MakeSlab(std::vector<Contour> contours, double depth, double rounding,
                           double tolerance);

enum class TubeEnds { Round, Flat, Joined };

std::vector<Face> MakeTube(const Path& path, int sides, TubeEnds ends);

}  // namespace gb::baker
