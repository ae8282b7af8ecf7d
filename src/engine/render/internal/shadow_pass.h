#pragma once

#include <optional>
#include <span>

#include "engine/render/internal/gl_objects.h"
#include "engine/render/internal/mesh_queue.h"

namespace gb {
struct Lighting;
}

namespace gb::gl {

/// The casters as the key light sees them, blurred: red is how much of a texel they cover, green
/// that times their height towards the light. So a soft shadow costs its receiver one look-up.
struct ShadowMap {
  GLuint texture = 0;
  /// From the world to texture coordinates and height, all from 0 to 1.
  Mat4 fromWorld{1};
};

class ShadowPass {
 public:
  ShadowPass();

  /// Empty if nothing casts or nothing receives. Leaves another target bound.
  std::optional<ShadowMap> Draw(std::span<const MeshDraw> draws, const Lighting& light, int size);

 private:
  void Blur(int size);

  Program cast_;
  Program blur_;
  Target sharp_;
  Target soft_;
  Geometry cover_;
};

}  // namespace gb::gl
