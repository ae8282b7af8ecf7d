#include "engine/render/texture.h"

#include <array>
#include <fstream>
#include <optional>

#include "base/diagnostics.h"
#include "engine/render/internal/texture_copy.h"

namespace gb {
namespace {

constexpr std::uint32_t kLargestSide = 16384;

/// Reads only the header; empty unless the file starts as a PNG of a believable size.
std::optional<IVec2> MeasurePng(const std::string& path) {
  constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  std::array<char, kStart.size() + 8> header;
  if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size()) ||
      std::string_view(header.data(), kStart.size()) != kStart) {
    return std::nullopt;
  }
  std::array<std::uint32_t, 2> sides{};
  for (size_t i = 0; i < 8; ++i) {
    sides[i / 4] = sides[i / 4] << 8 | static_cast<std::uint8_t>(header[kStart.size() + i]);
  }
  if (sides[0] > kLargestSide || sides[1] > kLargestSide) {
    return std::nullopt;
  }
  return IVec2(sides[0], sides[1]);
}

}  // namespace

Texture::Texture(Image image, TextureOptions options) : options_(options) {
  SetPixels(std::move(image));
}

Texture::~Texture() = default;

TexturePtr Texture::Make(Image image, TextureOptions options) {
  return std::make_shared<Texture>(std::move(image), options);
}

Result<TexturePtr> Texture::Load(const std::string& path, TextureOptions options) {
  if (const std::optional<IVec2> size = MeasurePng(path)) {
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
  stale_ =
      Union(stale_, Intersection({x, y, part.Width(), part.Height()}, {0, 0, width_, height_}));
}

}  // namespace gb
