/*
 * Stores a picture as one row-major array of float pixels, blends others into it, and encodes the
 * result as PNG bytes in memory.
 */
#include "models/picture/picture.h"

#include <png.h>

#include <stdexcept>

namespace gb::baker {

Picture::Picture(int width, int height, const glm::vec4& fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Picture::Draw(const Picture& other, int left, int top) {
  for (int y = 0; y < other.height_; ++y) {
    for (int x = 0; x < other.width_; ++x) {
      const glm::vec4& over = other.At(x, y);
      glm::vec4& under = At(left + x, top + y);
      // The source's alpha is replaced by 1 so that an opaque pixel stays opaque. Mixing in its
      // own alpha of 0.5 would lower 1 to 0.75.
      under = glm::mix(under, glm::vec4(glm::vec3(over), 1), over.a);
    }
  }
}

std::string Picture::EncodePng() const {
  std::vector<glm::u8vec4> bytes;
  bytes.reserve(pixels_.size());
  for (const glm::vec4& pixel : pixels_) {
    // The conversion truncates, so adding 0.5 rounds: 0.5 becomes 128, and 1 becomes 255.
    bytes.emplace_back(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA};
  // This is an upper bound for the buffer. The write replaces it with the true length, to which
  // the string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  if (png_image_write_to_memory(&image, png.data(), &size, 0, bytes.data(), 0, nullptr) == 0) {
    throw std::runtime_error(image.message);
  }
  png.resize(size);
  return png;
}

}  // namespace gb::baker
