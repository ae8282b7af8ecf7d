/*
 * Measures polygon faces, moves them and recomputes their corner normals. The vector from
 * AreaNormal carries both a face's direction and its size, and SmoothNormals uses it as the weight
 * when it blends faces that share a corner. Transform and Deform change positions and normals
 * together, in place, so normals blended earlier follow the shape.
 */
#include "models/geometry/solid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace gb::baker {
namespace {

constexpr double kWeldsPerUnit = 1e6;
constexpr double kDerivativeStep = 1e-5;

// Corners that round to the same millionth share a key, so rounding noise does not part them:
// 0.12345678 becomes 123457.
std::array<long, 3> WeldKey(const Point& point) {
  const Point scaled = point * kWeldsPerUnit;
  return {std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
}

}  // namespace

// Sums a fan of triangles around corner 0, where a cross product is twice the triangle's area. A
// unit square gives (1 + 1) / 2 = 1; fewer than three corners give the zero vector.
Point Face::AreaNormal() const {
  Point sum{};
  for (std::size_t i = 2; i < corners.size(); ++i) {
    sum += glm::cross(corners[i - 1].position - corners[0].position,
                      corners[i].position - corners[0].position);
  }
  return sum / 2.0;
}

Point Face::Center() const {
  Point sum{};
  for (const Corner& corner : corners) {
    sum += corner.position;
  }
  return sum / static_cast<double>(corners.size());
}

void Bounds::Add(const Point& point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Add(const std::vector<Face>& faces) {
  for (const Face& face : faces) {
    for (const Corner& corner : face.corners) {
      Add(corner.position);
    }
  }
}

bool Bounds::Contains(const Point& point) const {
  return Overlaps({point, point});
}

bool Bounds::Overlaps(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) &&
         glm::all(glm::lessThanEqual(other.min, max));
}

double Bounds::Longest() const {
  const Point size = Size();
  return std::max({size.x, size.y, size.z});
}

Bounds BoundsOf(const std::vector<Face>& faces) {
  Bounds bounds;
  bounds.Add(faces);
  return bounds;
}

Bounds BoundsOf(std::span<const Solid> solids) {
  Bounds bounds;
  for (const Solid& solid : solids) {
    bounds.Add(solid.faces);
  }
  return bounds;
}

Plane Transformed(const Plane& plane, const Matrix& matrix) {
  // The inverse on the right keeps the dot product the same for moved points. Doubling the scale
  // turns (1,0,0,-1) into (0.5,0,0,-1), and the division makes that (1,0,0,-2), so `w` is a true
  // distance again.
  const Plane moved = plane * glm::inverse(matrix);
  return moved / glm::length(Point(moved));
}

void Transform(std::vector<Face>& faces, const Matrix& matrix) {
  const glm::dmat3 normalMatrix = glm::transpose(glm::inverse(glm::dmat3(matrix)));
  const bool mirrors = glm::determinant(normalMatrix) < 0;
  for (Face& face : faces) {
    for (Corner& corner : face.corners) {
      corner.position = matrix * glm::dvec4(corner.position, 1);
      corner.normal = glm::normalize(normalMatrix * corner.normal);
    }
    // The normals still point outward after mirroring, but the corners now turn the other way, so
    // their order has to follow.
    if (mirrors) {
      std::ranges::reverse(face.corners);
    }
  }
}

void Deform(std::vector<Face>& faces, const std::function<Point(const Point&)>& mapping) {
  for (Face& face : faces) {
    for (Corner& corner : face.corners) {
      const Point moved = mapping(corner.position);
      glm::dmat3 slope(kDerivativeStep);
      for (int axis = 0; axis < 3; ++axis) {
        // Until it is overwritten here, column `axis` holds the small step along that axis;
        // afterwards it holds the mapping's rate of change.
        slope[axis] = (mapping(corner.position + slope[axis]) - moved) / kDerivativeStep;
      }
      // Where the mapping flattens the surface to nothing, the normal is unknown, which the
      // shape's own check refuses.
      const bool flattened = glm::determinant(slope) == 0;
      corner = {moved, flattened ? Point(std::numeric_limits<double>::quiet_NaN())
                                 : glm::normalize(corner.normal * glm::inverse(slope))};
    }
  }
}

void SmoothNormals(std::vector<Face>& faces, double creaseAngle) {
  std::map<std::array<long, 3>, std::vector<Point>> normalsAt;
  for (const Face& face : faces) {
    const Point normal = face.AreaNormal();
    for (const Corner& corner : face.corners) {
      normalsAt[WeldKey(corner.position)].push_back(normal);
    }
  }
  const double limit = std::cos(glm::radians(creaseAngle));
  for (Face& face : faces) {
    const Point own = glm::normalize(face.AreaNormal());
    for (Corner& corner : face.corners) {
      Point sum{};
      for (const Point& other : normalsAt[WeldKey(corner.position)]) {
        // `other` is as long as its face's area, so the limit is scaled by that length. At 30
        // degrees the limit is 0.866, and a face at a right angle, with a dot product of 0, stays
        // out.
        if (glm::dot(own, other) >= limit * glm::length(other)) {
          sum += other;
        }
      }
      corner.normal = glm::normalize(sum);
    }
  }
}

}  // namespace gb::baker
