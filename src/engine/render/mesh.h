#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/render/vertex.h"

namespace gb {

struct ModelMesh;
class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

namespace gl {
struct MeshCopy;
}

/// Triangles that never change. The front of a triangle (a, b, c) is the side that
/// cross(b - a, c - a) points to; backs are not drawn. Needs no window.
class Mesh {
 public:
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::string name = {});
  ~Mesh();

  static MeshPtr Make(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
                      std::string name = {});
  /// A baked mesh has no texture coordinates, so it gets its own x and y, from 0 to 1 across its
  /// bounds.
  static MeshPtr FromModel(const ModelMesh& source, std::string name = {});
  /// A white box around the origin.
  static MeshPtr Box(Vec3 size);
  /// A white rectangle in the xy plane that faces -z, with a whole texture upright on it.
  static MeshPtr Quad(Vec2 size);

  const std::string& Name() const { return name_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  /// The box around all vertices.
  Vec3 BoundsMin() const { return min_; }
  Vec3 BoundsMax() const { return max_; }

 private:
  friend struct gl::MeshCopy;

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::string name_;
  Vec3 min_{};
  Vec3 max_{};
  mutable std::unique_ptr<gl::MeshCopy> copy_;
};

}  // namespace gb
