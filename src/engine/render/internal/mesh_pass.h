#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/internal/mesh_queue.h"
#include "engine/render/internal/shadow_pass.h"

namespace gb {
class Camera;
}

namespace gb::gl {

/// Draws lit meshes into the bound target, which needs a depth buffer.
class MeshPass {
 public:
  MeshPass();

  void Draw(std::span<const MeshDraw> draws, const Camera& camera, const Lighting& light,
            const std::optional<ShadowMap>& shadow);

 private:
  /// Indexed by whether they take a texture (1) and the shadow (2).
  std::array<Program, 4> programs_;
};

}  // namespace gb::gl
