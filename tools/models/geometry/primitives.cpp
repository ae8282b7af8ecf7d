/*
 * Builds boxes, lathed shapes, slabs and tubes from stacks of rings. Each maker lays out rings
 * with equal numbers of points, counterclockwise about the direction in which they follow each
 * other, and that order turns the walls outward. Loft or AddWalls joins the rings, and AddPolygon
 * drops whatever collapses. Slabs differ in that FillLoops closes their two sides, as they may
 * have holes.
 */
#include "models/geometry/primitives.h"

#include <algorithm>
#include <cmath>

#include "models/geometry/triangulate.h"

namespace gb::baker {
namespace {

constexpr double kSamePoint = 1e-9;
constexpr double kSmallestArea = 1e-14;

// A corner that coincides with the next is left out, so a quad at a pole or on an axis becomes a
// triangle, and one without area vanishes. The makers rely on this and let rings shrink to a
// point.
void AddPolygon(std::vector<Face>& faces, const Loop& points) {
  Face face;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (glm::distance(points[i], points[(i + 1) % points.size()]) > kSamePoint) {
      face.corners.push_back({points[i]});
    }
  }
  if (glm::length(face.AreaNormal()) > kSmallestArea) {
    faces.push_back(std::move(face));
  }
}

/// Joins rings of equal size that turn about the direction in which they follow each other.
void AddWalls(std::vector<Face>& faces, const std::vector<Loop>& rings) {
  for (std::size_t ring = 1; ring < rings.size(); ++ring) {
    const Loop& from = rings[ring - 1];
    const Loop& to = rings[ring];
    for (std::size_t i = 0; i < from.size(); ++i) {
      const std::size_t next = (i + 1) % from.size();
      AddPolygon(faces, {from[i], from[next], to[next], to[i]});
    }
  }
}

std::vector<Face> Loft(const std::vector<Loop>& rings, bool withEnds) {
  std::vector<Face> faces;
  AddWalls(faces, rings);
  if (withEnds) {
    // The first ring is reversed to face backwards, against the direction of the stack.
    AddPolygon(faces, Loop(rings.front().rbegin(), rings.front().rend()));
    AddPolygon(faces, rings.back());
  }
  return faces;
}

/// The levels of a rounded edge from one side of a slab to the other, as (inset, z).
Contour EdgeProfile(double depth, double rounding, double tolerance) {
  // Without rounding each side has a single level. With depth 10, rounding 2 and two steps the
  // levels are (2, -5), (0.59, -4.41), (0, -3) and the same mirrored.
  const int steps = rounding > 0 ? ArcSegments(rounding, 90, tolerance) : 0;
  Contour profile;
  for (const int side : {-1, 1}) {
    for (int step = 0; step <= steps; ++step) {
      const Point2 arc = Direction(90.0 * step / std::max(steps, 1) + (side < 0 ? -90 : 0));
      profile.emplace_back(rounding * (1 - arc.x),
                           side * (depth / 2 - rounding) + rounding * arc.y);
    }
  }
  return profile;
}

struct TubeFrame {
  Point along;
  Point across;
};

/// Carries one cross direction along the path, so that the tube does not twist.
std::vector<TubeFrame> FramesAlong(const Path& path, bool closed) {
  const std::size_t count = path.size();
  std::vector<TubeFrame> frames;
  for (std::size_t i = 0; i < count; ++i) {
    Point along{};
    if (closed || i > 0) {
      along += glm::normalize(Point(path[i] - path[(i + count - 1) % count]));
    }
    if (closed || i + 1 < count) {
      along += glm::normalize(Point(path[(i + 1) % count] - path[i]));
    }
    along = glm::normalize(along);
    // The y axis serves as the first hint unless the path runs nearly along it, where the
    // projection below would leave almost nothing.
    const Point first = std::abs(along.y) < 0.9 ? Point(0, 1, 0) : Point(0, 0, 1);
    const Point hint = i == 0 ? first : frames.back().across;
    frames.push_back({along, glm::normalize(hint - along * glm::dot(hint, along))});
  }
  return frames;
}

/// A ring of the tube; at a latitude other than 0 it lies on the ball around that point.
Loop TubeRing(const PathPoint& point, const TubeFrame& frame, int sides, double latitude) {
  // At latitude 0 the ring has the full radius and no shift; otherwise it shrinks by the cosine
  // and moves along the path by the sine.
  const Point2 arc = Direction(latitude) * point.w;
  const Point center = Point(point) + frame.along * arc.y;
  Loop ring;
  for (int side = 0; side < sides; ++side) {
    const Point2 spoke = Direction(360.0 * (side + 0.5) / sides) * arc.x;
    ring.push_back(center + frame.across * spoke.x +
                   glm::cross(frame.along, frame.across) * spoke.y);
  }
  return ring;
}

}  // namespace

std::vector<Face> MakeBox(const Point& size, double rounding, double tolerance) {
  rounding = std::min({rounding, size.x / 2, size.y / 2, size.z / 2});
  const Point2 core = Point2(size) / 2.0 - rounding;
  const Contour profile = EdgeProfile(size.z, rounding, tolerance);
  // EdgeProfile gives steps + 1 levels per side; the corners use the same count seen from above.
  const int steps = static_cast<int>(profile.size()) / 2 - 1;
  std::vector<Loop> rings;
  for (const Point2& level : profile) {
    Loop& ring = rings.emplace_back();
    for (int quarter = 0; quarter < 4; ++quarter) {
      const Point2 corner = core * glm::sign(Direction(90 * quarter + 45));
      for (int step = 0; step <= steps; ++step) {
        // The arc's radius shrinks with the inset, which makes the corners parts of a ball. At the
        // outermost levels it is 0 and the ring is a plain rectangle with repeated points.
        const Point2 arc = Direction(90 * quarter + 90.0 * step / std::max(steps, 1));
        ring.emplace_back(corner + arc * (rounding - level.x), level.y);
      }
    }
  }
  return Loft(rings, true);
}

std::vector<Face> MakeLathe(Contour profile, const LatheStyle& style) {
  if (!style.closed) {
    profile.insert(profile.begin(), {0, profile.front().y});
    profile.emplace_back(0, profile.back().y);
  }
  // Counterclockwise in (radius, height) means that the outer side runs upwards, which the ring
  // order below needs to face outward.
  if (SignedArea(profile) < 0) {
    std::ranges::reverse(profile);
  }
  if (style.closed) {
    profile.push_back(profile.front());
  }
  // Half a step's turn stands a prism on a side; ribs need their corners in the grooves.
  const double phase = style.ribs > 0 ? 0 : 0.5;
  std::vector<Loop> rings;
  for (const Point2& point : profile) {
    Loop& ring = rings.emplace_back();
    for (int side = 0; side < style.sides; ++side) {
      const double angle = 360.0 * (side + phase) / style.sides;
      // With 8 ribs this is 1 at every 45 degrees and 0 halfway between, so at a depth of 0.1 the
      // radius swings between 0.9 and 1. Corners meet the grooves if `sides` is a multiple of
      // `ribs`.
      const double groove = 1 - std::abs(Direction(angle * style.ribs / 2).y);
      const Point2 spoke = Direction(angle) * point.x * (1 - style.ribDepth * groove);
      ring.emplace_back(-spoke.y, point.y, -spoke.x);
    }
  }
  return Loft(rings, false);
}

Contour Hollowed(const Contour& wall, double thickness) {
  const Contour inward = LeftOffsets(wall, false);
  // Carries on past the rim in the wall's own direction. A wall going straight up to (5, 10) with
  // thickness 1 gets (4.75, 10.3) and (4.25, 10.3), then comes down from (4, 10).
  const Point2 beyondRim = Point2(inward.back().y, -inward.back().x) * (thickness * 0.3);
  Contour profile = wall;
  profile.push_back(wall.back() + inward.back() * (thickness * 0.25) + beyondRim);
  profile.push_back(wall.back() + inward.back() * (thickness * 0.75) + beyondRim);
  for (std::size_t i = wall.size(); i-- > 0;) {
    const Point2 point = wall[i] + inward[i] * thickness;
    // Near the axis the offset of a sloping wall could end up on the other side.
    profile.emplace_back(std::max(point.x, 0.0), point.y);
  }
  return profile;
}

std::vector<Face> MakeSlab(std::vector<Contour> contours, double depth, double rounding,
                           double tolerance) {
  const Contour profile = EdgeProfile(depth, std::min(rounding, depth / 2), tolerance);
  std::vector<Face> faces;
  std::vector<Loop> front;
  std::vector<Loop> back;
  for (Contour& contour : contours) {
    // `front` is empty only for the first contour, so the outline becomes counterclockwise and the
    // holes clockwise. Left then points into the material for both, and the inset shrinks the
    // outline but widens the holes.
    if ((SignedArea(contour) > 0) != front.empty()) {
      std::ranges::reverse(contour);
    }
    const Contour inward = LeftOffsets(contour, true);
    std::vector<Loop> rings;
    for (const Point2& level : profile) {
      Loop& ring = rings.emplace_back();
      for (std::size_t i = 0; i < contour.size(); ++i) {
        ring.emplace_back(contour[i] + inward[i] * level.x, level.y);
      }
    }
    AddWalls(faces, rings);
    front.emplace_back(rings.front().rbegin(), rings.front().rend());
    back.push_back(rings.back());
  }
  std::ranges::move(FillLoops(front, {0, 0, -1}), std::back_inserter(faces));
  std::ranges::move(FillLoops(back, {0, 0, 1}), std::back_inserter(faces));
  return faces;
}

std::vector<Face> MakeTube(const Path& path, int sides, TubeEnds ends) {
  const std::vector<TubeFrame> frames = FramesAlong(path, ends == TubeEnds::Joined);
  const int domeRings = ends == TubeEnds::Round ? std::max(sides / 4, 1) : 0;
  // Leaves half a step at the pole for the flat end from Loft: 8 sides give 2 rings, at 36 and 72
  // degrees.
  const double domeStep = 90 / (domeRings + 0.5);
  std::vector<Loop> rings;
  // Runs from the pole inwards, so that the rings follow each other along the path.
  for (int ring = domeRings; ring > 0; --ring) {
    rings.push_back(TubeRing(path.front(), frames.front(), sides, -domeStep * ring));
  }
  for (std::size_t i = 0; i < path.size(); ++i) {
    rings.push_back(TubeRing(path[i], frames[i], sides, 0));
  }
  for (int ring = 1; ring <= domeRings; ++ring) {
    rings.push_back(TubeRing(path.back(), frames.back(), sides, domeStep * ring));
  }
  if (ends == TubeEnds::Joined) {
    rings.push_back(rings.front());
  }
  return Loft(rings, ends != TubeEnds::Joined);
}

}  // namespace gb::baker
