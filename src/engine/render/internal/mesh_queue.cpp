/*
 * Turns the renderers of one view into a sorted list of draw calls. Build hands each renderer with
 * a mesh to Add, which drops what falls beside the picture, queues some meshes directly and sets
 * small ones aside. JoinSmallMeshes moves those to world space and merges the ones that share a
 * material and shadow flags, and then the whole list is sorted. Joined draws point into batch_,
 * which a later Build refills, so a list is good only until then.
 */
#include "engine/render/internal/mesh_queue.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace gb::gl {
namespace {

// Above this, moving the vertices on the processor costs more than a draw call.
constexpr size_t kMostBatchedVertices = 400;
constexpr Rect kWholePicture{{-1, -1}, {1, 1}};
// Inside out, so that the first point merged into it becomes both corners: with (0.2, 0.3), min
// and max both give (0.2, 0.3).
constexpr Rect kNothing{{1, 1}, {-1, -1}};

/// The part of the picture that the mesh's box covers; all of it if the box reaches the eye.
Rect ProjectedBounds(const Mesh& mesh, const Mat4& toClip) {
  Rect bounds = kNothing;
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit picks the low or high side of one axis: corner 5, binary 101, has high x, low y and
    // high z.
    const glm::bvec3 high(corner & 1, corner & 2, corner & 4);
    const Vec4 clip = toClip * Vec4(glm::mix(mesh.BoundsMin(), mesh.BoundsMax(), high), 1);
    if (clip.w <= 0) {
      return kWholePicture;
    }
    const Vec2 point = Vec2(clip) / clip.w;
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds.Intersection(kWholePicture);
}

/// `eye` is a point, or with w = 0 the direction towards a parallel view.
bool FacesTheEye(Vec3 a, Vec3 b, Vec3 c, Vec4 eye) {
  return glm::dot(glm::cross(b - a, c - a), Vec3(eye) - a * eye.w) > 0;
}

auto BatchKey(const MeshDraw& draw) {
  return std::tuple(draw.material, draw.castsShadow, draw.receivesShadow);
}

std::pair<bool, float> DrawOrder(const MeshDraw& draw) {
  return {draw.material->transparent, draw.material->transparent ? -draw.depth : draw.depth};
}

}  // namespace

void MeshQueue::Build(std::span<const MeshRenderer* const> renderers, const Mat4& viewProjection) {
  draws_.clear();
  small_.clear();
  bounds_ = kNothing;
  for (const MeshRenderer* renderer : renderers) {
    if (renderer->GetMesh()) {
      Add(*renderer, viewProjection);
    }
  }
  JoinSmallMeshes(viewProjection);
  std::ranges::stable_sort(draws_, {}, DrawOrder);
}

void MeshQueue::Add(const MeshRenderer& renderer, const Mat4& viewProjection) {
  const Mesh& mesh = *renderer.GetMesh();
  const Mat4 toWorld = renderer.GetNode().LocalToWorld();
  const Mat4 toClip = viewProjection * toWorld;
  const Rect seen = ProjectedBounds(mesh, toClip);
  const float volumeScale = glm::determinant(Mat3(toWorld));
  if (seen.IsEmpty() || volumeScale == 0) {
    return;
  }
  bounds_ = {glm::min(bounds_.min, seen.min), glm::max(bounds_.max, seen.max)};

  const Material& material = *renderer.GetMaterial();
  const Vec4 middle = toClip * Vec4((mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f, 1);
  MeshDraw draw{.indexCount = mesh.Indices().size(),
                .toWorld = toWorld,
                .material = &material,
                .color = renderer.ColorOverride().value_or(material.color),
                .castsShadow = renderer.CastsShadow() && !material.transparent,
                .receivesShadow = renderer.ReceivesShadow(),
                .depth = middle.w > 0 ? middle.z / middle.w : -1};
  // A transparent mesh needs its own place in the order, and a batch has just one colour. A batch
  // is also drawn with an identity matrix, so the winding of a mirrored mesh in it would be taken
  // the wrong way round.
  if (mesh.Vertices().size() <= kMostBatchedVertices && !material.transparent &&
      !renderer.ColorOverride() && volumeScale > 0) {
    small_.push_back({&mesh, draw});
    return;
  }
  draw.geometry = &MeshCopy::Of(mesh);
  draws_.push_back(draw);
}

void MeshQueue::JoinSmallMeshes(const Mat4& viewProjection) {
  // In a perspective view this gives the eye's position times a positive factor, in a parallel one
  // a direction with w = 0. FacesTheEye looks only at a sign, so the factor does not matter.
  const Vec4 eye = glm::inverse(viewProjection) * Vec4(0, 0, -1, 0);
  std::ranges::sort(small_, {}, [](const SmallMesh& small) {
    return std::pair(BatchKey(small.draw), small.draw.depth);
  });
  batchVertices_.clear();
  batchIndices_.clear();
  for (size_t i = 0; i < small_.size(); ++i) {
    const MeshDraw& draw = small_[i].draw;
    // The first small mesh must open a batch even if the keys match: draws_ may be empty, or end
    // with a mesh that Add queued with its own geometry.
    if (i == 0 || BatchKey(draw) != BatchKey(draws_.back())) {
      MeshDraw& joined = draws_.emplace_back(draw);
      joined.geometry = &batch_;
      joined.firstIndex = batchIndices_.size();
      joined.toWorld = Mat4(1);
    }
    AppendToBatch(small_[i], eye);
    draws_.back().indexCount = batchIndices_.size() - draws_.back().firstIndex;
  }
  if (!small_.empty()) {
    // All batches share this buffer and differ in their range of indices, so one upload after the
    // loop serves them all.
    batch_.Upload(std::as_bytes(std::span(batchVertices_)), batchIndices_, GL_STREAM_DRAW);
  }
}

void MeshQueue::AppendToBatch(const SmallMesh& small, Vec4 eye) {
  const Mesh& mesh = *small.mesh;
  const Mat4& toWorld = small.draw.toWorld;
  // Indices count from the start of the shared buffer: after 400 vertices, a mesh's index 2
  // becomes 402.
  const auto firstVertex = static_cast<std::uint32_t>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), mesh.Vertices().begin(), mesh.Vertices().end());

  const Mat3 linear(toWorld);
  const Mat3 normals = glm::transpose(glm::inverse(linear));
  const Vec3 offset(toWorld[3]);
  for (Vertex& vertex : std::span(batchVertices_).subspan(firstVertex)) {
    vertex.position = linear * vertex.position + offset;
    vertex.normal = normals * vertex.normal;
  }

  // The driver would light the corners of a back before dropping it. Only the shadow needs them.
  const auto at = [this](std::uint32_t index) { return batchVertices_[index].position; };
  const std::vector<std::uint32_t>& indices = mesh.Indices();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = firstVertex + indices[i];
    const std::uint32_t b = firstVertex + indices[i + 1];
    const std::uint32_t c = firstVertex + indices[i + 2];
    if (small.draw.castsShadow || FacesTheEye(at(a), at(b), at(c), eye)) {
      batchIndices_.insert(batchIndices_.end(), {a, b, c});
    }
  }
}

}  // namespace gb::gl
