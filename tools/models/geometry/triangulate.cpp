/*
 * Turns flat loops into convex faces. A single loop that is already convex becomes one face with
 * its corners kept; everything else goes through the GLU tessellator, whose callbacks collect
 * triangle corners in a Tessellation. Both ways end in AddFace, which drops slivers.
 */
#include "models/geometry/triangulate.h"

#include <GL/glu.h>

#include <algorithm>
#include <deque>
#include <memory>

namespace gb::baker {
namespace {

constexpr double kSliverRatio = 1e-7;

struct Tessellation {
  /// The tessellator holds pointers to these, so they must not move.
  std::deque<Point> points;
  std::vector<Point> triangleCorners;
};

void OnVertex(void* point, void* tessellation) {
  static_cast<Tessellation*>(tessellation)->triangleCorners.push_back(*static_cast<Point*>(point));
}

// Called where edges cross or points merge. The new point joins the same deque as the input, so
// its address holds until OnVertex reads it.
void OnCrossing(const double* where, void**, const float*, void** point, void* tessellation) {
  *point =
      &static_cast<Tessellation*>(tessellation)->points.emplace_back(where[0], where[1], where[2]);
}

// Asking for edge flags makes the tessellator give plain triangles instead of fans and strips.
void OnEdgeFlag(GLboolean) {}

std::vector<Point> Tessellate(const std::vector<Loop>& loops, const Point& normal) {
  const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), gluDeleteTess);
  GLUtesselator* tessellator = owner.get();
  gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(OnVertex));
  gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(OnCrossing));
  gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(OnEdgeFlag));
  // A hole that runs against its outline sums to 1 - 1 = 0 and stays open; run the same way, it
  // would sum to 2 and be filled.
  gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  gluTessNormal(tessellator, normal.x, normal.y, normal.z);

  Tessellation tessellation;
  gluTessBeginPolygon(tessellator, &tessellation);
  for (const Loop& loop : loops) {
    gluTessBeginContour(tessellator);
    for (const Point& point : loop) {
      Point& kept = tessellation.points.emplace_back(point);
      gluTessVertex(tessellator, &kept.x, &kept);
    }
    gluTessEndContour(tessellator);
  }
  gluTessEndPolygon(tessellator);
  return std::move(tessellation.triangleCorners);
}

bool IsConvex(const Loop& loop, const Point& normal) {
  for (std::size_t i = 0; i < loop.size(); ++i) {
    // For an edge from (0,0) to (2,0) and a normal along +z this is (0,-2), away from the interior
    // of a counterclockwise loop. A clockwise loop therefore fails the test and is left to the
    // tessellator.
    const Point outward = glm::cross(loop[(i + 1) % loop.size()] - loop[i], normal);
    const double slack = kSliverRatio * glm::dot(outward, outward);
    const auto isOutside = [&](const Point& p) { return glm::dot(p - loop[i], outward) > slack; };
    if (std::ranges::any_of(loop, isOutside)) {
      return false;
    }
  }
  return true;
}

void AddFace(std::vector<Face>& faces, const Loop& loop, const Point& normal) {
  Face face;
  for (const Point& point : loop) {
    face.corners.push_back({point, normal});
  }
  const Point edge = loop[1] - loop[0];
  // Comparing with a squared edge makes the test independent of scale. With a unit normal and a
  // first edge of length 1, a triangle lower than 2e-7 is dropped, as is a face turned against
  // `normal`.
  if (glm::dot(face.AreaNormal(), normal) > kSliverRatio * glm::dot(edge, edge)) {
    faces.push_back(std::move(face));
  }
}

}  // namespace

std::vector<Face> FillLoops(const std::vector<Loop>& loops, const Point& normal) {
  std::vector<Face> faces;
  if (loops.size() == 1 && loops[0].size() >= 3 && IsConvex(loops[0], normal)) {
    AddFace(faces, loops[0], normal);
    return faces;
  }
  const std::vector<Point> corners = Tessellate(loops, normal);
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    AddFace(faces, {corners[i], corners[i + 1], corners[i + 2]}, normal);
  }
  return faces;
}

}  // namespace gb::baker
