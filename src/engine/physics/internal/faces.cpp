/*
 * Finds the flat faces of a convex solid and hands them to Bullet as polyhedral features.
 * FaceSearch tries the plane through every three corners, keeps those with the whole solid on one
 * side, and gathers all corners near such a plane into one face. TraceOutline then puts each
 * face's corners in order. StretchFaces later adapts the stored result to a scaled solid without a
 * new search.
 */
#include "engine/physics/internal/faces.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gb::physics {
namespace {

/// Bit n stands for corner n.
using CornerSet = std::uint64_t;
// One bit for each corner in CornerSet. At this limit the search tries 41,664 triples.
constexpr int kMostCorners = 64;

// As shares of the solid's size: how far a corner may stick out of a face by rounding, and how far
// it may lie behind one and still belong to it.
constexpr btScalar kRounding = 1e-4f;
constexpr btScalar kFlatness = 0.01f;

struct Face {
  btVector3 normal;
  btScalar offset;
  CornerSet corners;
};

/// Tries the plane through every three corners.
class FaceSearch {
 public:
  explicit FaceSearch(std::span<const btVector3> corners) : corners_(corners) {
    for (const btVector3& corner : corners) {
      // The greatest distance from the first corner, which is at least half of the solid's true
      // diameter. All tolerances scale with it.
      size_ = std::max(size_, corner.distance(corners.front()));
    }
  }

  std::vector<Face> Run() {
    for (size_t a = 0; a < corners_.size(); ++a) {
      for (size_t b = a + 1; b < corners_.size(); ++b) {
        for (size_t c = b + 1; c < corners_.size(); ++c) {
          Try(a, b, c);
        }
      }
    }
    return std::move(faces_);
  }

 private:
  void Try(size_t a, size_t b, size_t c) {
    const btVector3& origin = corners_[a];
    const btVector3 across = (corners_[b] - origin).cross(corners_[c] - origin);
    const btScalar length = across.length();
    // The cross product's length is twice the triangle's area, so this drops corners that coincide
    // or lie nearly in a line and give no reliable normal.
    if (length <= kRounding * size_ * size_) {
      return;
    }
    // The heights are measured along a normal that is not yet of unit length, so the slack is
    // multiplied by that length too.
    const std::optional<btScalar> side = OutwardSide(origin, across, kRounding * size_ * length);
    // A cube's square side contains four triples; the first adds the face, and the other three are
    // found in it.
    if (side && !IsKnown(CornerSet{1} << a | CornerSet{1} << b | CornerSet{1} << c)) {
      Add(origin, across * (*side / length));
    }
  }

  /// 1 or -1; empty for a plane that cuts through the solid.
  std::optional<btScalar> OutwardSide(const btVector3& origin, const btVector3& across,
                                      btScalar slack) const {
    btScalar lowest = 0;
    btScalar highest = 0;
    for (const btVector3& corner : corners_) {
      const btScalar height = across.dot(corner - origin);
      lowest = std::min(lowest, height);
      highest = std::max(highest, height);
    }
    if (highest > slack && lowest < -slack) {
      return std::nullopt;
    }
    // Corners above the plane mean that the normal points into the solid and has to be flipped.
    return highest > slack ? -1 : 1;
  }

  bool IsKnown(CornerSet three) const {
    return std::ranges::any_of(
        faces_, [three](const Face& face) { return (face.corners & three) == three; });
  }

  void Add(const btVector3& origin, const btVector3& normal) {
    CornerSet members = 0;
    for (size_t i = 0; i < corners_.size(); ++i) {
      // For a size of 2, corners up to 0.02 behind the plane belong to the face, so slightly
      // uneven facets merge into one.
      members |= CornerSet{normal.dot(origin - corners_[i]) <= kFlatness * size_} << i;
    }
    faces_.push_back({normal, -normal.dot(origin), members});
  }

  std::span<const btVector3> corners_;
  btScalar size_ = 0;
  std::vector<Face> faces_;
};

/// Walks round the face's outline, anticlockwise, which leaves out any corner inside it.
void TraceOutline(const Face& face, std::span<const btVector3> corners,
                  btAlignedObjectArray<int>& outline) {
  const auto extreme = [&](CornerSet among, const auto& isBefore) {
    int best = std::countr_zero(among);
    for (; among != 0; among &= among - 1) {
      const int other = std::countr_zero(among);
      best = isBefore(corners[other], corners[best]) ? other : best;
    }
    return best;
  };
  const btVector3& inside = corners[std::countr_zero(face.corners)];
  // The corner farthest from any given point lies on the outline, never inside it, so the walk can
  // start there and come back.
  const int first = extreme(face.corners, [&](const btVector3& one, const btVector3& other) {
    return one.distance2(inside) > other.distance2(inside);
  });

  outline.reserve(std::popcount(face.corners));
  CornerSet left = face.corners;
  for (int at = first; outline.size() == 0 || at != first;) {
    outline.push_back(at);
    const btVector3& from = corners[at];
    // Picks the next corner so that all others lie to the left of the edge, seen from outside. The
    // first corner stays in the set until the walk returns to it, and the others leave once
    // visited, so the loop ends.
    at = extreme(left & ~(CornerSet{1} << at), [&](const btVector3& one, const btVector3& other) {
      return face.normal.dot((one - from).cross(other - from)) > 0;
    });
    left &= ~(CornerSet{1} << at);
  }
}

void SetPlane(btFace& face, const btVector3& normal, btScalar offset) {
  std::ranges::copy(std::array{normal.x(), normal.y(), normal.z(), offset}, face.m_plane);
}

}  // namespace

void FindFaces(btPolyhedralConvexShape& solid) {
  const int count = solid.getNumVertices();
  btConvexPolyhedron polyhedron;
  polyhedron.m_vertices.resize(count);
  for (int i = 0; i < count; ++i) {
    solid.getVertex(i, polyhedron.m_vertices[i]);
  }
  const std::span<const btVector3> corners(&polyhedron.m_vertices[0], count);
  const auto faces = count <= kMostCorners ? FaceSearch(corners).Run() : std::vector<Face>();
  // No solid closes with fewer than four faces. Solids with too many corners also come here, with
  // an empty list, and Bullet finds their faces itself.
  if (faces.size() < 4) {
    solid.initializePolyhedralFeatures();
    return;
  }
  polyhedron.m_faces.resize(static_cast<int>(faces.size()));
  for (int i = 0; const Face& face : faces) {
    btFace& made = polyhedron.m_faces[i++];
    SetPlane(made, face.normal, face.offset);
    TraceOutline(face, corners, made.m_indices);
  }
  solid.setPolyhedralFeatures(polyhedron);
}

void StretchFaces(btPolyhedralConvexShape& solid, const btVector3& factor) {
  // The solid owns it. Handing it a changed copy would allocate for every face, on every step of
  // every shrinking fragment.
  auto& polyhedron = const_cast<btConvexPolyhedron&>(*solid.getConvexPolyhedron());
  // Needs the features that FindFaces has set, and a factor without a zero component, since the
  // normals are divided by it.
  for (int i = 0; i < polyhedron.m_vertices.size(); ++i) {
    polyhedron.m_vertices[i] *= factor;
  }
  for (int i = 0; i < polyhedron.m_faces.size(); ++i) {
    btFace& face = polyhedron.m_faces[i];
    // Normals scale inversely to points. For a factor of (2, 1, 1), the normal (0.6, 0.8, 0) with
    // offset -1 becomes (0.3, 0.8, 0), of length 0.854, and then (0.351, 0.936, 0) with offset
    // -1.17.
    const btVector3 across = btVector3(face.m_plane[0], face.m_plane[1], face.m_plane[2]) / factor;
    SetPlane(face, across.normalized(), face.m_plane[3] / across.length());
  }
}

}  // namespace gb::physics
