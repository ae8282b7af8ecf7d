#pragma once

#include "engine/render/internal/gl_objects.h"
#include "engine/render/texture.h"

namespace gb::gl {

/// A texture as the driver holds it: premultiplied.
struct TextureCopy {
  /// Binds the texture to the active unit, after sending what the driver does not have yet.
  static GLuint Bind(Texture& texture);

  Name name{glGenTextures, glDeleteTextures};
  IVec2 size{};
};

}  // namespace gb::gl
