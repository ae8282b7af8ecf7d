#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace gb::baker {

using Point = glm::dvec3;
using Point2 = glm::dvec2;
using Matrix = glm::dmat4;
using Rgb = std::array<std::uint8_t, 3>;

/// The points p with `dot(plane, (p, 1)) <= 0` are inside.
using Plane = glm::dvec4;

struct Surface {
  Rgb color{200, 200, 200};
  std::uint8_t gloss = 110;
  std::uint8_t metal = 0;
  std::uint8_t glow = 0;

  auto operator<=>(const Surface&) const = default;
};

struct Corner {
  Point position{};
  Point normal{};
};

/// A convex polygon whose corners turn about the outward normal by the cross product's rule.
struct Face {
  std::vector<Corner> corners;
  Surface surface;
  /// 0 for the faces that enclose the solid; paint lies on them in layers from 1 up.
  int layer = 0;
  /// Lies inside another solid, so it is never drawn.
  bool buried = false;
  /// Was opened by a fracture.
  bool broken = false;

  /// Points outward and is as long as the face's area.
  Point AreaNormal() const;
  Point Center() const;
};

struct Bounds {
  Point min{std::numeric_limits<double>::infinity()};
  Point max{-std::numeric_limits<double>::infinity()};

  void Add(const Point& point);
  void Add(const std::vector<Face>& faces);
  bool Contains(const Point& point) const;
  bool Overlaps(const Bounds& other) const;
  Point Size() const { return max - min; }
  Point Center() const { return (min + max) / 2.0; }
  double Longest() const;
};

/// A closed surface and the paint on it. Solids may overlap freely: a model is their union.
struct Solid {
  std::vector<Face> faces;
  /// What a break shows.
  Rgb inside{};
  std::string part;
  /// Only solids on the same stage shade each other.
  std::string stage;
};

Bounds BoundsOf(const std::vector<Face>& faces);
Bounds BoundsOf(std::span<const Solid> solids);

inline double Distance(const Plane& plane, const Point& point) {
  return glm::dot(Point(plane), point) + plane.w;
}

/// The plane in the space that `matrix` maps to, with a normal of unit length.
Plane Transformed(const Plane& plane, const Matrix& matrix);

/// Keeps the faces turned outward, even if the matrix mirrors.
void Transform(std::vector<Face>& faces, const Matrix& matrix);

/// Moves every corner through a smooth mapping that does not mirror; the normals follow. Where the
/// mapping flattens the surface, a normal is not a number.
void Deform(std::vector<Face>& faces, const std::function<Point(const Point&)>& mapping);

/// Shares normals between faces that meet at less than the angle, in degrees. Larger faces weigh
/// more, which keeps a flat side flat right up to its bevel.
void SmoothNormals(std::vector<Face>& faces, double creaseAngle);

}  // namespace gb::baker
