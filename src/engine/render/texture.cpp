/*
 * Keeps a picture's pixels in memory and notes in `stale_` which part has changed. A PNG may exist
 * as just a size and a path until `Pixels` decodes it; a path in `undecodedPath_` marks that
 * state. Whatever changes the pixels must therefore settle the pending file first, as `Paste` does
 * by decoding it and `SetPixels` by forgetting it.
 */
#include "engine/render/texture.h"

#include <array>
#include <fstream>
#include <optional>

#include "base/diagnostics.h"
#include "engine/render/internal/picture_decoders.h"
#include "engine/render/internal/texture_copy.h"

namespace gb {
namespace {

constexpr int kLargestSide = 16384;

/// Reads only the header; empty unless the file starts as a PNG of a believable size.
std::optional<IVec2> MeasurePng(const std::string& path) {
  // The signature, and the header chunk with its CRC.
  std::array<char, 33> start{};
  std::ifstream file(path, std::ios::binary);
  file.read(start.data(), start.size());
  // Passes on only what was really read, so a missing or short file is measured by the bytes it
  // has.
  const std::optional<IVec2> size =
      pictures::ReadPngSize({start.data(), static_cast<size_t>(file.gcount())});
  if (!size || size->x > kLargestSide || size->y > kLargestSide) {
    return std::nullopt;
  }
  return size;
}

}  // namespace

Texture::Texture(Image image, TextureOptions options) : options_(options) {
  SetPixels(std::move(image));
}

// Defined here because destroying `copy_` needs the complete `gl::TextureCopy`.
Texture::~Texture() = default;

TexturePtr Texture::Make(Image image, TextureOptions options) {
  return std::make_shared<Texture>(std::move(image), options);
}

Result<TexturePtr> Texture::Load(const std::string& path, TextureOptions options) {
  if (const std::optional<IVec2> size = MeasurePng(path)) {
    // `Make` runs `SetPixels`, which resets size and path, so these are filled in afterwards.
    TexturePtr texture = Make({}, options);
    texture->width_ = size->x;
    texture->height_ = size->y;
    texture->undecodedPath_ = path;
    return texture;
  }
  Result<Image> image = Image::Load(path);
  if (!image) {
    return image.GetError();
  }
  return Make(*std::move(image), options);
}

const Image& Texture::Pixels() const {
  if (undecodedPath_.empty()) {
    return image_;
  }
  // The blank image has the measured size and stays if decoding fails. The path is cleared before
  // the attempt, so a damaged file is tried and logged once.
  image_ = Image(width_, height_);
  if (const Result<Image> decoded = Image::Load(std::exchange(undecodedPath_, {}))) {
    image_.Paste(*decoded, 0, 0);
  } else {
    LogError("{}", decoded.GetError().message);
  }
  return image_;
}

void Texture::SetPixels(Image image) {
  image_ = std::move(image);
  undecodedPath_.clear();
  width_ = image_.Width();
  height_ = image_.Height();
  stale_ = {0, 0, width_, height_};
}

void Texture::Paste(const Image& part, int x, int y) {
  Pixels();
  image_.Paste(part, x, y);
  // Clipped to the picture: a 10 by 10 part at (60, 60) of a 64 by 64 texture marks only 4 by 4
  // pixels.
  stale_ =
      Union(stale_, Intersection({x, y, part.Width(), part.Height()}, {0, 0, width_, height_}));
}

}  // namespace gb
