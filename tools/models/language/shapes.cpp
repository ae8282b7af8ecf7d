/*
 * Builds the faces of one shape in its own units. BuildShape looks the verb up in a table of
 * builders, applies `taper` and `bend` to the result and checks that it is closed. Balls,
 * cylinders, cones and lathes go through Turned, which spins a profile of radius and height, while
 * tubes and rings go through Swept, which follows a path whose fourth coordinate is the radius.
 * Shaded sets the normals inside the builders, so the deforming steps receive faces that already
 * have them.
 */
#include "models/language/shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "models/geometry/clip.h"
#include "models/geometry/primitives.h"
#include "models/language/figures.h"

namespace gb::baker {
namespace {

constexpr double kCreaseAngle = 52;
/// Thin tubes have few sides, and should look round all the same.
constexpr double kTubeCreaseAngle = 80;
constexpr double kFlatCreaseAngle = 1;
/// As a share of a shape's area; bending leaves hairline gaps.
constexpr double kLargestLeak = 0.01;
constexpr int kSidesPerRib = 4;
// Neighbouring sides of a five-sided tube meet at 360 / 5 = 72 degrees, below kTubeCreaseAngle, so
// it still shades as round. Four sides would meet at 90 and show their edges.
constexpr int kFewestTubeSides = 5;

using Faces = std::vector<Face>;

Faces Shaded(Faces faces, const Call& call, double creaseAngle = kCreaseAngle) {
  if (faces.empty()) {
    call.Fail("the shape is empty");
  }
  SmoothNormals(faces, call.Has("flat") ? kFlatCreaseAngle : creaseAngle);
  return faces;
}

int Sides(const Call& call, int fallback) {
  return call.Has("sides") ? std::max(call.Count(call.Number("sides")), 3) : fallback;
}

// Needs at least one point. A segment of length 5 with a longest edge of 2 gets ceil(2.5) = 3
// steps. The minimum of one step keeps the end point when a segment has no length or the longest
// edge is endless.
Contour Subdivided(const Contour& line, double longestEdge) {
  Contour result{line.front()};
  for (std::size_t i = 1; i < line.size(); ++i) {
    const double steps =
        std::max(std::ceil(glm::distance(line[i - 1], line[i]) / longestEdge), 1.0);
    for (int step = 1; step <= steps; ++step) {
      result.push_back(glm::mix(line[i - 1], line[i], step / steps));
    }
  }
  return result;
}

Faces Turned(const Contour& profile, const Call& call, const Detail& detail) {
  const double radius = std::ranges::max(profile, {}, [](const Point2& p) { return p.x; }).x;
  LatheStyle style{.sides = ArcSegments(radius, 360, detail.tolerance),
                   .closed = call.Has("closed")};
  // Ribs set the number of sides themselves, so 12 ribs give 48, but an explicit `sides` still
  // overrides that below.
  if (call.Has("ribs")) {
    const Tuple ribs = call.Numbers("ribs", 2, 2);
    style.ribs = call.Count(ribs[0]);
    style.ribDepth = ribs[1];
    style.sides = style.ribs * kSidesPerRib;
  }
  style.sides = Sides(call, style.sides);
  return Shaded(MakeLathe(Subdivided(profile, 2 * detail.longestEdge), style), call);
}

Point PositiveSize(const Call& call) {
  const Point size = call.Vector(Call::kArguments);
  if (std::min({size.x, size.y, size.z}) <= 0) {
    call.Fail("sizes must be above zero");
  }
  return size;
}

Faces Box(const Call& call, const Detail& detail) {
  const Point size = PositiveSize(call);
  Faces faces = Shaded(MakeBox(size, call.NumberOr("round", 0), detail.tolerance), call);
  // The sum less the smallest and largest leaves the middle side: 10, 4 and 1 give 15 - 1 - 10 =
  // 4. A rod whose middle side is at most half the longest edge stays unsliced, however long it
  // is, and endless detail skips slicing too.
  const double middleSide = size.x + size.y + size.z - std::min({size.x, size.y, size.z}) -
                            std::max({size.x, size.y, size.z});
  for (int axis = 0; axis < 3 && middleSide > detail.longestEdge / 2; ++axis) {
    Slice(faces, axis, detail.longestEdge);
  }
  return faces;
}

Faces Ball(const Call& call, const Detail& detail) {
  const Point radii = PositiveSize(call);
  // The ball is turned as a sphere of its largest radius and squashed afterwards. The final
  // factors are therefore at most 1 and cannot enlarge the error allowed by the tolerance.
  const double radius = std::max({radii.x, radii.y, radii.z});
  const int steps = std::max(Sides(call, ArcSegments(radius, 360, detail.tolerance)) / 2, 2);
  Contour profile;
  for (int step = 0; step <= steps; ++step) {
    profile.push_back(Direction(180.0 * step / steps - 90) * radius);
  }
  Faces faces = Turned(profile, call, detail);
  Transform(faces, glm::scale(Matrix(1), radii / radius));
  return faces;
}

Faces Frustum(const Call& call, const Detail& detail, const Point2& radii, double height) {
  const double rounding = call.NumberOr("round", 0);
  // The profile runs from the axis at the bottom, over the rims, to the axis at the top. An end
  // without a radius adds no rim, so `cone 2 0 5` has the knots (0, -2.5), (2, -2.5) and (0, 2.5)
  // and comes to a point.
  std::vector<Knot> knots{{{0, -height / 2, 0, 0}}};
  for (const int end : {0, 1}) {
    if (radii[end] > 0) {
      knots.push_back({{radii[end], (end - 0.5) * height, 0, 0}, rounding});
    }
  }
  knots.push_back({{0, height / 2, 0, 0}});
  const Path profile = Trace(knots, {.tolerance = detail.tolerance});
  return Turned(Contour(profile.begin(), profile.end()), call, detail);
}

Faces Cylinder(const Call& call, const Detail& detail) {
  return Frustum(call, detail, Point2(call.Length(Call::kArguments)),
                 call.Length(Call::kArguments, 1));
}

Faces Cone(const Call& call, const Detail& detail) {
  return Frustum(call, detail, {call.Number(Call::kArguments), call.Number(Call::kArguments, 1)},
                 call.Length(Call::kArguments, 2));
}

Faces Lathe(const Call& call, const Detail& detail) {
  const Contour profile = ReadCurve(call, Call::kArguments, call.Has("closed"), detail.tolerance);
  return Turned(call.Has("shell") ? Hollowed(profile, call.Length("shell")) : profile, call,
                detail);
}

Faces Slab(const Call& call, const Detail& detail) {
  return Shaded(MakeSlab(ReadOutlines(call, detail.tolerance), call.Length("depth"),
                         call.NumberOr("round", 0), detail.tolerance),
                call);
}

Faces Swept(const Path& path, bool closed, const Call& call, const Detail& detail) {
  const double radius = std::ranges::max(path, {}, [](const PathPoint& p) { return p.w; }).w;
  // With a tolerance of 0.1, a tube thinner than 0.8 in radius gets five sides. Endless detail
  // makes every tube thin.
  const bool isThin = radius < 8 * detail.tolerance;
  const int sides = isThin ? kFewestTubeSides : ArcSegments(radius, 360, detail.tolerance);
  const TubeEnds ends = call.Has("blunt") ? TubeEnds::Flat : TubeEnds::Round;
  return Shaded(MakeTube(path, Sides(call, sides), closed ? TubeEnds::Joined : ends), call,
                kTubeCreaseAngle);
}

Faces Tube(const Call& call, const Detail& detail) {
  std::vector<Knot> knots;
  for (const Tuple& point : call.Tuples(Call::kArguments, 3, 4)) {
    Knot& knot = knots.emplace_back();
    knot.point = {point[0], point[1], point[2],
                  point.size() == 4 ? point[3] : call.Length("radius")};
    if (call.Has("round")) {
      knot.rounding = call.Number("round");
    }
  }
  const bool closed = call.Has("closed");
  const Path path = Trace(knots, {closed, call.Has("smooth"), detail.tolerance});
  if (path.size() < (closed ? 3U : 2U)) {
    call.Fail("too few points");
  }
  return Swept(path, closed, call, detail);
}

Faces Ring(const Call& call, const Detail& detail) {
  const double radius = call.Length(Call::kArguments);
  const double thickness = call.Length(Call::kArguments, 1);
  const bool closed = !call.Has("arc");
  const Tuple arc = closed ? Tuple{0, 360} : call.Numbers("arc", 2, 2);
  const int steps = ArcSegments(radius + thickness, std::abs(arc[1] - arc[0]), detail.tolerance);
  Path path;
  // A full ring leaves out the last point, which would repeat the first. An open arc needs it: 4
  // steps make 5 points.
  for (int step = 0; step < steps + (closed ? 0 : 1); ++step) {
    const Point2 point = Direction(std::lerp(arc[0], arc[1], 1.0 * step / steps)) * radius;
    path.emplace_back(point.x, 0, point.y, thickness);
  }
  return Swept(path, closed, call, detail);
}

/// Narrows the shape from its full width at the bottom to a share of it at the top.
void Taper(Faces& faces, const Tuple& shares) {
  const Bounds bounds = BoundsOf(faces);
  // The share goes from 1 at the bottom to the given value at the top, so `taper 0.5` scales by
  // 0.75 at half height. A single number serves both x and z.
  Deform(faces, [&](const Point& point) {
    const double height = (point.y - bounds.min.y) / bounds.Size().y;
    return point * glm::mix(Point(1), Point(shares.front(), 1, shares.back()), height);
  });
}

/// Wraps the x axis around an upright cylinder that stands `radius` behind the origin.
void Bend(Faces& faces, double radius, double tolerance) {
  // Flat faces cannot follow the curve, so they are cut across x first: radius 3 and tolerance
  // 0.01 allow pieces sqrt(0.36) = 0.6 wide.
  Slice(faces, 0, std::sqrt(12 * std::abs(radius) * tolerance));
  Deform(faces, [radius](const Point& point) {
    // Points at z = 0 keep their length along the arc. With radius 2, x = pi is a quarter turn and
    // lands at x = 2, z = 2; a negative radius bends the other way.
    const double angle = point.x / radius;
    const double distance = radius - point.z;
    return Point(distance * std::sin(angle), point.y, radius - distance * std::cos(angle));
  });
}

/// A path that doubles back, or a taper down to nothing, leaves holes or unusable normals.
bool IsWatertight(const Faces& faces) {
  Point sum{};
  double area = 0;
  for (const Face& face : faces) {
    sum += face.AreaNormal();
    area += glm::length(face.AreaNormal());
    const auto isNumber = [](const Corner& corner) { return std::isfinite(corner.normal.x); };
    if (!std::ranges::all_of(face.corners, isNumber)) {
      return false;
    }
  }
  // The area normals of a closed surface cancel out. A cube with one face missing leaves 1 / 5 =
  // 0.2 of its area, far above the limit. The strict comparison also rejects a shape that has no
  // area.
  return glm::length(sum) < kLargestLeak * area;
}

const std::map<std::string, Faces (*)(const Call&, const Detail&)> kShapes = {
    {"box", Box},     {"ball", Ball}, {"cylinder", Cylinder}, {"cone", Cone},
    {"lathe", Lathe}, {"slab", Slab}, {"tube", Tube},         {"ring", Ring},
};

}  // namespace

bool IsShape(const std::string& verb) {
  return kShapes.contains(verb);
}

// The verb must have passed IsShape, or `at` throws std::out_of_range. Tapering comes before
// bending because it narrows the shape about its straight upright axis. A bend of zero means none,
// which also keeps Bend from dividing by it.
std::vector<Face> BuildShape(const Call& call, const Detail& detail) {
  Faces faces = kShapes.at(call.Verb())(call, detail);
  if (call.Has("taper")) {
    Taper(faces, call.Numbers("taper", 1, 2));
  }
  if (const double radius = call.NumberOr("bend", 0); radius != 0) {
    Bend(faces, radius, detail.tolerance);
  }
  if (!IsWatertight(faces)) {
    call.Fail("the shape folds in on itself");
  }
  return faces;
}

}  // namespace gb::baker
