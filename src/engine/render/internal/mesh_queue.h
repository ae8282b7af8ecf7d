#pragma once

#include <span>
#include <vector>

#include "base/color.h"
#include "base/rect.h"
#include "engine/render/internal/mesh_copy.h"

namespace gb {
class MeshRenderer;
struct Material;
}  // namespace gb

namespace gb::gl {

/// One draw call's worth of triangles.
struct MeshDraw {
  const Geometry* geometry = nullptr;
  size_t firstIndex = 0;
  size_t indexCount = 0;
  Mat4 toWorld{1};
  const Material* material = nullptr;
  Color color;
  bool castsShadow = false;
  bool receivesShadow = false;
  /// Of its middle, from -1 (near) to 1 (far).
  float depth = 0;
};

/// Turns renderers into draw calls: leaves out what a camera cannot see, joins small meshes that
/// look alike, and orders the solid ones front to back, then the transparent ones back to front.
class MeshQueue {
 public:
  void Build(std::span<const MeshRenderer* const> renderers, const Mat4& viewProjection);

  /// Valid until the next `Build`.
  const std::vector<MeshDraw>& Draws() const { return draws_; }
  /// Holds all that will be drawn, in a picture that runs from -1 to 1.
  Rect Bounds() const { return bounds_; }

 private:
  struct SmallMesh {
    const Mesh* mesh;
    MeshDraw draw;
  };

  void Add(const MeshRenderer& renderer, const Mat4& viewProjection);
  void JoinSmallMeshes(const Mat4& viewProjection);
  void AppendToBatch(const SmallMesh& small, Vec4 eye);

  std::vector<MeshDraw> draws_;
  Rect bounds_{};
  std::vector<SmallMesh> small_;
  std::vector<Vertex> batchVertices_;
  std::vector<std::uint32_t> batchIndices_;
  MeshCopy batch_;
};

}  // namespace gb::gl
