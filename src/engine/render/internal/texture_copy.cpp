#include "engine/render/internal/texture_copy.h"

namespace gb::gl {
namespace {

void Allocate(const Texture& texture) {
  const TextureOptions& options = texture.Options();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  // Blending two levels would double the cost of every pixel for a software driver.
  const GLint mipmapFilter =
      Context::Current().IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  SetSampling(options.mipmaps ? mipmapFilter : GL_LINEAR,
              options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Send(const Texture& texture, const PixelRect& area) {
  Image texels = texture.Pixels().Cropped(area);
  for (Color32& texel : texels.Pixels()) {
    texel = texel.Premultiplied();
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, texels.Pixels().data());
  if (texture.Options().mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
}

}  // namespace

GLuint TextureCopy::Bind(Texture& texture) {
  std::unique_ptr<TextureCopy>& copy = texture.copy_;
  if (!copy || !copy->name.IsValid()) {
    copy = std::make_unique<TextureCopy>();
  }
  glBindTexture(GL_TEXTURE_2D, copy->name);
  if (const IVec2 size(texture.Width(), texture.Height()); copy->size != size) {
    copy->size = size;
    Allocate(texture);
    texture.stale_ = {0, 0, size.x, size.y};
  }
  if (!texture.stale_.IsEmpty()) {
    Send(texture, std::exchange(texture.stale_, {}));
  }
  return copy->name;
}

}  // namespace gb::gl
