/*
 * Reads the flat figure that a call describes and returns it as contours. ReadPieces is the widest
 * entry: lettering, hoops and lines come straight from Letter or Stroke, while filled shapes pass
 * through ReadOutlines and are cut into convex pieces. Outlines with corners are first listed as
 * knots and then traced to the given tolerance.
 */
#include "models/language/figures.h"

#include <algorithm>

#include "models/geometry/lettering.h"
#include "models/geometry/triangulate.h"

namespace gb::baker {
namespace {

Contour Flatten(const Path& path) {
  return Contour(path.begin(), path.end());
}

Contour Ellipse(const Point2& radii, const Point2& center, double tolerance) {
  // The larger radius sets the number of sides, so the flatter parts of an ellipse get as many as
  // its wide ones. The first point is not repeated at the end.
  const int sides = ArcSegments(std::max(radii.x, radii.y), 360, tolerance);
  Contour contour;
  for (int side = 0; side < sides; ++side) {
    contour.push_back(center + radii * Direction(360.0 * side / sides));
  }
  return contour;
}

Tuple Sizes(const Call& call, const std::string& option, std::size_t fewest, std::size_t most) {
  const Tuple sizes = call.Numbers(option, fewest, most);
  if (std::ranges::min(sizes) <= 0) {
    call.Fail("the sizes of '" + option + "' must be above zero");
  }
  return sizes;
}

Contour ReadRect(const Call& call, double tolerance) {
  // The sizes are checked before the list is padded, because the 0 that stands for an omitted
  // third number would be refused.
  Tuple rect = Sizes(call, "rect", 2, 3);
  rect.resize(3);
  std::vector<Knot> knots;
  for (int corner = 0; corner < 4; ++corner) {
    // The diagonal directions supply just the signs: "rect 4,2" gives corners at (±2, ±1).
    const Point2 point = Point2(rect[0], rect[1]) / 2.0 * glm::sign(Direction(90 * corner + 45));
    knots.push_back({{point, 0, 0}, rect[2]});
  }
  return Flatten(Trace(knots, {.closed = true, .tolerance = tolerance}));
}

Contour ReadStar(const Call& call, double tolerance) {
  Tuple star = Sizes(call, "star", 3, 4);
  star.resize(4);
  // Fewer than two tips would leave two corners and no area. "star 5,3,1" has 10 corners, 36
  // degrees apart, at distances 3 and 1 in turn.
  const int corners = 2 * std::max(call.Count(star[0]), 2);
  std::vector<Knot> knots;
  for (int corner = 0; corner < corners; ++corner) {
    const Point2 point = Direction(90 + 360.0 * corner / corners) * star[1 + corner % 2];
    knots.push_back({{point, 0, 0}, star[3]});
  }
  return Flatten(Trace(knots, {.closed = true, .tolerance = tolerance}));
}

Contour ReadOutline(const Call& call, double tolerance) {
  if (call.Has("circle")) {
    const Tuple radii = Sizes(call, "circle", 1, 2);
    return Ellipse({radii.front(), radii.back()}, {}, tolerance);
  }
  if (call.Has("rect")) {
    return ReadRect(call, tolerance);
  }
  if (call.Has("star")) {
    return ReadStar(call, tolerance);
  }
  return ReadCurve(call, Call::kArguments, true, tolerance);
}

std::vector<Contour> ReadHoop(const Call& call, double tolerance) {
  const Tuple hoop = Sizes(call, "hoop", 2, 2);
  Contour circle = Ellipse(Point2(hoop[0]), {}, tolerance);
  // Brings the line back to its start, so that the side from the last point to the first is
  // stroked too.
  circle.push_back(circle.front());
  return Stroke(circle, hoop[1]);
}

std::vector<Contour> ReadText(const Call& call) {
  const std::string& word = call.Word("text");
  const auto pieces = Letter(word.substr(word.starts_with('"') ? 1 : 0), call.Length("text", 1));
  if (!pieces) {
    call.Fail("the lettering lacks a character of this text");
  }
  return *pieces;
}

std::vector<Contour> ConvexPieces(const std::vector<Contour>& outlines) {
  std::vector<Loop> loops;
  for (const Contour& outline : outlines) {
    Loop loop;
    for (const Point2& point : outline) {
      loop.emplace_back(point, 0);
    }
    // The first outline must have a positive area and the later ones must not, so that they cancel
    // it as holes in FillLoops. `loops` is still empty for the first one, which flips the test;
    // the push must therefore stay below.
    if ((SignedArea(outline) > 0) != loops.empty()) {
      std::ranges::reverse(loop);
    }
    loops.push_back(std::move(loop));
  }
  std::vector<Contour> pieces;
  for (const Face& face : FillLoops(loops, {0, 0, 1})) {
    Contour& piece = pieces.emplace_back();
    for (const Corner& corner : face.corners) {
      piece.emplace_back(corner.position);
    }
  }
  return pieces;
}

}  // namespace

Contour ReadCurve(const Call& call, const std::string& option, bool closed, double tolerance) {
  std::vector<Knot> knots;
  for (const Tuple& point : call.Tuples(option, 2, 3)) {
    knots.push_back(
        {{point[0], point[1], 0, 0}, point.size() == 3 ? std::optional(point[2]) : std::nullopt});
  }
  if (call.Has("symmetric")) {
    // Walks backwards so that the mirrored half continues from the last point. The points 0,2 1,1
    // 0,0 gain just -1,1, since those on the axis are their own mirror image. The knot is copied
    // first because push_back may move the list.
    for (std::size_t i = knots.size(); i-- > 0;) {
      if (Knot mirrored = knots[i]; mirrored.point.x != 0) {
        mirrored.point.x *= -1;
        knots.push_back(mirrored);
      }
    }
  }
  // Counted after mirroring, so two points beside the axis are enough for a closed shape of four.
  if (knots.size() < (closed ? 3U : 2U)) {
    call.Fail("too few points");
  }
  if (std::ranges::adjacent_find(knots, {}, &Knot::point) != knots.end()) {
    call.Fail("a point is repeated");
  }
  return Flatten(Trace(knots, {closed, call.Has("smooth"), tolerance}));
}

std::vector<Contour> ReadOutlines(const Call& call, double tolerance) {
  // The outer outline has to come first, since ConvexPieces treats those after it as holes.
  std::vector<Contour> outlines{ReadOutline(call, tolerance)};
  if (call.Has("hole")) {
    outlines.push_back(ReadCurve(call, "hole", true, tolerance));
  }
  if (call.Has("bore")) {
    outlines.push_back(Ellipse(Point2(call.Length("bore")), {}, tolerance));
  }
  return outlines;
}

std::vector<Contour> ReadPieces(const Call& call, double tolerance) {
  // These three forms return before `hole` and `bore` are asked for, so ExpectAllUsed would report
  // either beside them.
  if (call.Has("text")) {
    return ReadText(call);
  }
  if (call.Has("hoop")) {
    return ReadHoop(call, tolerance);
  }
  if (call.Has("line")) {
    return Stroke(ReadCurve(call, Call::kArguments, false, tolerance), call.Length("line"));
  }
  return ConvexPieces(ReadOutlines(call, tolerance));
}

}  // namespace gb::baker
