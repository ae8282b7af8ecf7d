#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "base/files.h"

namespace gb {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Own(SDL_Surface* surface) {
  return {surface, SDL_FreeSurface};
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto& bytes = *static_cast<std::string*>(stream->hidden.unknown.data1);
  bytes.append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a.x, b.x);
  const int y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x,
          std::min(a.y + a.height, b.y + b.height) - y};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.IsEmpty() || b.IsEmpty()) {
    return a.IsEmpty() ? b : a;
  }
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
          std::max(a.y + a.height, b.y + b.height) - y};
}

Image::Image(int width, int height, Color32 fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

Result<Image> Image::Load(const std::string& path) {
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) {
    return bytes.GetError();
  }
  Result<Image> image = Decode(*bytes);
  if (!image) {
    return Error{"Cannot read the picture " + path + ": " + image.GetError().message};
  }
  return image;
}

Result<Image> Image::Decode(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr rgba = Own(stream ? IMG_Load_RW(stream, SDL_TRUE) : nullptr);
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = Own(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba) {
    return Error{SDL_GetError()};
  }
  Image image(rgba->w, rgba->h);
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.pixels_.data(), rgba->w * 4);
  return image;
}

Result<std::string> Image::EncodePng() const {
  // The surface only borrows the pixels, and saving only reads them.
  const SurfacePtr surface =
      Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels_.data()), width_, height_,
                                             32, width_ * 4, SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) {
    return Error{std::string("Cannot encode a picture: ") + SDL_GetError()};
  }
  return bytes;
}

Result<> Image::SavePng(const std::string& path) const {
  const Result<std::string> bytes = EncodePng();
  return bytes ? WriteFile(path, *bytes) : bytes.GetError();
}

void Image::Paste(const Image& source, int x, int y) {
  const PixelRect area =
      Intersection({x, y, source.width_, source.height_}, {0, 0, width_, height_});
  if (area.IsEmpty()) {
    return;
  }
  for (int row = area.y; row < area.y + area.height; ++row) {
    std::copy_n(&source.At(area.x - x, row - y), area.width, &At(area.x, row));
  }
}

Image Image::Cropped(const PixelRect& area, Color32 outside) const {
  Image part(area.width, area.height, outside);
  part.Paste(*this, -area.x, -area.y);
  return part;
}

}  // namespace gb
