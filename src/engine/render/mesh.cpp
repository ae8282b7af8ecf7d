/*
 * Builds meshes from raw triangles, from baked models or as simple shapes, and measures their
 * bounds. The factories gather vertices and indices and pass them through `Make` to the
 * constructor, which takes them over and computes the box around them. `Box` and `Quad` share
 * `AddFace`, which keeps winding, normal and texture direction in step.
 */
#include "engine/render/mesh.h"

#include <bit>

#include "engine/render/internal/mesh_copy.h"
#include "engine/render/model.h"

namespace gb {
namespace {

/// Adds the rectangle center ± right ± up, which faces a viewer who sees those as right and up.
void AddFace(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, Vec3 center,
             Vec3 right, Vec3 up) {
  // Must come before the vertices are added, while their count is still the index of the first new
  // corner: a box's second face gets 4, 5, 6, 4, 6, 7.
  for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
    indices.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
  }
  const Vec3 normal = glm::normalize(glm::cross(up, right));
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec3 position = center + right * (uv.x * 2 - 1) + up * (1 - uv.y * 2);
    vertices.push_back({.position = position, .normal = normal, .uv = uv});
  }
}

template <class Vertices>
std::pair<Vec3, Vec3> BoundsOf(const Vertices& vertices) {
  // Starts at a real vertex, so that a mesh away from the origin does not stretch its box to it;
  // without vertices, both corners are the origin.
  Vec3 min = vertices.empty() ? Vec3() : vertices.front().position;
  Vec3 max = min;
  for (const auto& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  return {min, max};
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::string name)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), name_(std::move(name)) {
  // Reads the member, since the parameter has been moved from.
  std::tie(min_, max_) = BoundsOf(vertices_);
}

// Defined here because `unique_ptr` needs the complete `MeshCopy` to delete it.
Mesh::~Mesh() = default;

MeshPtr Mesh::Make(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
                   std::string name) {
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(name));
}

MeshPtr Mesh::FromModel(const ModelMesh& source, std::string name) {
  const auto [min, max] = BoundsOf(source.vertices);
  // Keeps the division below defined for a mesh without width or height, whose coordinate becomes
  // 0.
  const Vec2 extent = glm::max(Vec2(max - min), 1e-6f);
  std::vector<Vertex> vertices;
  vertices.reserve(source.vertices.size());
  for (const ModelVertex& from : source.vertices) {
    const Vec2 fromTopLeft(from.position.x - min.x, max.y - from.position.y);
    vertices.push_back({from.position, from.normal, std::bit_cast<Color32>(from.color), from.gloss,
                        from.metal, from.glow, from.occlusion, fromTopLeft / extent});
  }
  // The iterator pair widens the model's 16-bit indices to 32 bits.
  return Make(std::move(vertices), {source.indices.begin(), source.indices.end()}, std::move(name));
}

MeshPtr Mesh::Box(Vec3 size) {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  const Vec3 half = size * 0.5f;
  for (const Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // The top and bottom need another up, as `kUp` is parallel to their normals and the cross
    // product would vanish.
    const Vec3 up = normal.y == 0 ? kUp : kForward;
    AddFace(vertices, indices, normal * half, glm::cross(normal, up) * half, up * half);
  }
  return Make(std::move(vertices), std::move(indices), "Box");
}

MeshPtr Mesh::Quad(Vec2 size) {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  AddFace(vertices, indices, {}, kRight * size.x * 0.5f, kUp * size.y * 0.5f);
  return Make(std::move(vertices), std::move(indices), "Quad");
}

}  // namespace gb
