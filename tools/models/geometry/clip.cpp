/*
 * Cuts faces and solids by planes, where a point is inside if its distance to the plane is zero or
 * less. ClipCorners does the cutting for every public function but PlanesOfConvex. ClipSolid also
 * closes the cut: the new edges on a plane are chained into loops, later planes trim those loops
 * too, and they are filled at the end.
 */
#include "models/geometry/clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "models/geometry/triangulate.h"

namespace gb::baker {
namespace {

/// Planes are moved by this much so that they do not pass through corners on round coordinates.
constexpr double kNudge = 1.37e-8;
constexpr double kCoplanar = 1e-6;

struct Edge {
  Point from;
  Point to;
};

bool IsInside(const Plane& plane, const Corner& corner) {
  return Distance(plane, corner.position) <= 0;
}

// The inside corner comes first whichever way the edge runs, so two faces that share an edge get
// the very same point. Distances of -1 and 3 give t = -1 / -4 = 0.25.
Corner Crossing(const Plane& plane, const Corner& inside, const Corner& outside) {
  const double depth = Distance(plane, inside.position);
  const double t = depth / (depth - Distance(plane, outside.position));
  return {glm::mix(inside.position, outside.position, t),
          glm::mix(inside.normal, outside.normal, t)};
}

/// Clips a polygon in place. Each edge that it gains on the plane goes to `rim`, reversed, which is
/// how the cap on that plane runs along it.
void ClipCorners(std::vector<Corner>& corners, const Plane& plane, std::vector<Edge>* rim) {
  const auto inside = [&](const Corner& corner) { return IsInside(plane, corner); };
  if (std::ranges::all_of(corners, inside)) {
    return;
  }
  // The walk starts at an inside corner, so it leaves before it enters again, and kept.back() is
  // the exit point at each entry. With no inside corner the loop does not run and the polygon ends
  // up empty.
  const std::size_t start = std::ranges::find_if(corners, inside) - corners.begin();
  const std::size_t count = corners.size();
  std::vector<Corner> kept;
  for (std::size_t step = 0; start < count && step < count; ++step) {
    const Corner& from = corners[(start + step) % count];
    const Corner& to = corners[(start + step + 1) % count];
    if (inside(from)) {
      kept.push_back(from);
      if (!inside(to)) {
        kept.push_back(Crossing(plane, from, to));
      }
    } else if (inside(to)) {
      const Corner entry = Crossing(plane, to, from);
      if (rim != nullptr) {
        rim->push_back({entry.position, kept.back().position});
      }
      kept.push_back(entry);
    }
  }
  corners = std::move(kept);
}

/// Joins edges by nearest ends rather than equal ones, which tolerates T-junctions in the solid.
std::vector<std::vector<Corner>> Chain(std::vector<Edge> edges) {
  std::vector<std::vector<Corner>> loops;
  while (!edges.empty()) {
    std::vector<Corner>& loop = loops.emplace_back();
    auto next = edges.end() - 1;
    while (true) {
      const Point end = next->to;
      loop.push_back({next->from});
      *next = edges.back();
      edges.pop_back();
      const auto gap = [&](const Point& point) { return glm::dot(point - end, point - end); };
      next = std::ranges::min_element(edges, {}, [&](const Edge& edge) { return gap(edge.from); });
      // The loop closes when its own start is nearer than that of any edge left; those edges then
      // begin another loop.
      if (next == edges.end() || gap(loop.front().position) < gap(next->from)) {
        break;
      }
    }
  }
  return loops;
}

Loop Simplified(const std::vector<Corner>& corners, double tolerance) {
  Loop loop;
  for (const Corner& corner : corners) {
    loop.push_back(corner.position);
  }
  for (std::size_t i = 0; i < loop.size() && loop.size() >= 3;) {
    const Point before = loop[(i + loop.size() - 1) % loop.size()];
    const Point chord = loop[(i + 1) % loop.size()] - before;
    // Cross length over chord length is the corner's distance from the chord; multiplying instead
    // avoids dividing by a chord of length zero. After an erase i stays, so the next corner is
    // judged against its new neighbours.
    if (glm::length(glm::cross(loop[i] - before, chord)) <= tolerance * glm::length(chord)) {
      loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  return loop;
}

/// A cap stays a set of loops until every plane has cut it, so it is triangulated only once.
struct OpenCap {
  Point normal;
  std::vector<std::vector<Corner>> loops;

  std::vector<Face> Fill(double tolerance) const {
    std::vector<Loop> outlines;
    for (const std::vector<Corner>& loop : loops) {
      if (Loop outline = Simplified(loop, tolerance); outline.size() >= 3) {
        outlines.push_back(std::move(outline));
      }
    }
    return outlines.empty() ? std::vector<Face>() : FillLoops(outlines, normal);
  }
};

Plane Nudged(const Plane& plane) {
  // A larger w raises every distance, so the inside shrinks slightly.
  return plane + Plane(0, 0, 0, kNudge);
}

bool IsOutside(const Face& face, const Plane& plane) {
  return std::ranges::none_of(face.corners, [&](const Corner& c) { return IsInside(plane, c); });
}

/// Leaves the inside share in `face` and adds the outside share to `outside`.
void SplitOff(Face& face, const Plane& plane, std::vector<Face>& outside) {
  // ClipCorners works in place, so the outside share needs its own copy. Negating the same plane
  // makes both shares meet exactly, so callers nudge it beforehand.
  Face beyond = face;
  ClipCorners(beyond.corners, -plane, nullptr);
  ClipCorners(face.corners, plane, nullptr);
  if (!beyond.corners.empty()) {
    outside.push_back(std::move(beyond));
  }
}

}  // namespace

std::optional<Face> ClipFace(Face face, std::span<const Plane> planes) {
  for (const Plane& plane : planes) {
    ClipCorners(face.corners, Nudged(plane), nullptr);
  }
  return face.corners.empty() ? std::nullopt : std::optional(std::move(face));
}

ClippedSolid ClipSolid(const std::vector<Face>& faces, std::span<const Plane> planes,
                       double capTolerance) {
  ClippedSolid result{.kept = faces};
  std::vector<OpenCap> caps;
  for (const Plane& exact : planes) {
    const Plane plane = Nudged(exact);
    std::erase_if(result.kept, [&](const Face& face) { return IsOutside(face, plane); });
    std::vector<Edge> rim;
    for (Face& face : result.kept) {
      // Only layer 0 feeds the rim; faces painted on top would add further edges to the outline.
      ClipCorners(face.corners, plane, face.layer == 0 ? &rim : nullptr);
    }
    // Earlier caps bound the solid too. When a unit cube is cut at x = 0.5 and then at y = 0.5,
    // the second cap takes three sides from faces and the fourth from the first cap.
    for (OpenCap& cap : caps) {
      for (std::vector<Corner>& loop : cap.loops) {
        ClipCorners(loop, plane, &rim);
      }
    }
    if (!rim.empty()) {
      caps.push_back({Point(plane), Chain(std::move(rim))});
    }
  }
  for (const OpenCap& cap : caps) {
    std::ranges::move(cap.Fill(capTolerance), std::back_inserter(result.caps));
  }
  return result;
}

void Carve(std::vector<Face>& faces, std::span<const Plane> volume, const Surface& lining) {
  // The caps of the share inside the volume are the walls of the hole. They face out of the
  // volume, so their corners and normals are turned round to face into the hole.
  std::vector<Face> carved = ClipSolid(faces, volume).caps;
  for (Face& wall : carved) {
    wall.surface = lining;
    std::ranges::reverse(wall.corners);
    for (Corner& corner : wall.corners) {
      corner.normal = -corner.normal;
    }
  }
  for (Face& face : faces) {
    // ClipFace works on a copy. A face with no share in the volume is kept whole rather than split
    // needlessly.
    if (!ClipFace(face, volume)) {
      carved.push_back(std::move(face));
      continue;
    }
    for (const Plane& plane : volume) {
      // Each plane splits off what lies beyond it; what is left after the last one lies in the
      // hole and is dropped.
      SplitOff(face, Nudged(plane), carved);
    }
  }
  faces = std::move(carved);
}

std::vector<Plane> PlanesOfConvex(const std::vector<Face>& faces) {
  std::vector<Plane> planes;
  for (const Face& face : faces) {
    const Point normal = glm::normalize(face.AreaNormal());
    const Plane plane(normal, -glm::dot(normal, face.Center()));
    const auto same = [&](const Plane& other) { return glm::distance(plane, other) < kCoplanar; };
    if (std::ranges::none_of(planes, same)) {
      planes.push_back(plane);
    }
  }
  // One hundredth of the longest side, 0.002 for 0.2, lets slightly uneven faces still pass as
  // convex.
  const double slack = BoundsOf(faces).Longest() / 100;
  for (const Face& face : faces) {
    const auto excludes = [&](const Plane& plane) {
      return Distance(plane, face.Center()) > slack;
    };
    if (std::ranges::any_of(planes, excludes)) {
      // Empty stands for not convex. Callers must test for it, since ClipSolid with no planes cuts
      // nothing away.
      return {};
    }
  }
  return planes;
}

void Slice(std::vector<Face>& faces, int axis, double width) {
  const Bounds bounds = BoundsOf(faces);
  // Rounding up keeps strips no wider than asked: a size of 0.25 and a width of 0.1 give 3 strips
  // of about 0.083.
  const int strips = static_cast<int>(std::ceil(bounds.Size()[axis] / width));
  std::vector<Face> sliced;
  for (Face& face : faces) {
    for (int strip = 1; strip < strips; ++strip) {
      Plane plane(0, 0, 0, bounds.min[axis] + bounds.Size()[axis] * strip / strips);
      // With -1 on the axis, outside is the side below the cut. The cuts must therefore rise: each
      // one splits off the lowest strip and leaves the rest in face.
      plane[axis] = -1;
      SplitOff(face, Nudged(plane), sliced);
    }
    if (!face.corners.empty()) {
      sliced.push_back(std::move(face));
    }
  }
  faces = std::move(sliced);
}

}  // namespace gb::baker
