/*
 * Brings the driver's copy of a texture up to date when it is bound. `Bind` replaces a copy that
 * is absent, invalid or of another size, and marks the whole texture stale; `Allocate` then gives
 * the new name its storage, and `Send` uploads the stale area. A bind with nothing stale uploads
 * nothing.
 */
#include "engine/render/internal/texture_copy.h"

#include <algorithm>
#include <bit>

namespace gb::gl {
namespace {

/// Texels are premultiplied on their way, so many at a time: a buffer that stays in the cache.
constexpr int kTexelsPerBand = 1 << 14;

void Allocate(const Texture& texture) {
  const TextureOptions& options = texture.Options();
  const auto longestSide = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
  // Counts the levels down to a single texel: a longest side of 300 gives 9, from 300, 150, 75 to
  // 1.
  const int levels = options.mipmaps ? static_cast<int>(std::bit_width(longestSide)) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture.Width(), texture.Height());
  // Blending two levels would double the cost of every pixel for a software driver.
  const GLint mipmapFilter =
      Context::Current().IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  SetSampling(options.mipmaps ? mipmapFilter : GL_LINEAR,
              options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Send(const Texture& texture, const PixelRect& area) {
  // The area must not be empty, as its width divides here. A width of 1024 gives bands of 16 rows;
  // beyond 16384 texels, one row at a time.
  const int rowsPerBand = std::max(kTexelsPerBand / area.width, 1);
  for (int top = area.y; top < area.y + area.height; top += rowsPerBand) {
    const PixelRect band = Intersection(area, {area.x, top, area.width, rowsPerBand});
    Image texels = texture.Pixels().Cropped(band);
    for (Color32& texel : texels.Pixels()) {
      texel = texel.Premultiplied();
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, band.x, band.y, band.width, band.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, texels.Pixels().data());
  }
  // Rebuilds the smaller levels from level 0, so it waits for the last band.
  if (texture.Options().mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
}

}  // namespace

GLuint TextureCopy::Bind(Texture& texture) {
  std::unique_ptr<TextureCopy>& copy = texture.copy_;
  const IVec2 size(texture.Width(), texture.Height());
  // Storage from `glTexStorage2D` cannot be resized, so another size needs a new name.
  const bool isNew = !copy || !copy->name.IsValid() || copy->size != size;
  if (isNew) {
    copy = std::make_unique<TextureCopy>();
    copy->size = size;
    texture.stale_ = {0, 0, size.x, size.y};
  }
  glBindTexture(GL_TEXTURE_2D, copy->name);
  if (!texture.stale_.IsEmpty()) {
    if (isNew) {
      Allocate(texture);
    }
    Send(texture, std::exchange(texture.stale_, {}));
  }
  return copy->name;
}

}  // namespace gb::gl
