/*
 * Turns compressed pictures into tightly packed RGBA pixels and back, and does the rectangle
 * arithmetic for copying between images. The game's own files go through SDL_image and are
 * converted from whatever format it yields; pictures from outside go by their signature to a PNG
 * or JPEG decoder with explicit limits. The loading functions only read the file, pass its bytes
 * to the matching decode function and add the path to an error.
 */
#include "engine/render/image.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "base/files.h"
#include "engine/render/internal/picture_decoders.h"

namespace gb {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Own(SDL_Surface* surface) {
  return {surface, SDL_FreeSurface};
}

// An SDL write callback: `data1` carries the string to append to. SDL counts objects rather than
// bytes, so returning `count` reports a complete write.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto& bytes = *static_cast<std::string*>(stream->hidden.unknown.data1);
  bytes.append(static_cast<const char*>(data), size * count);
  return count;
}

Result<Image> FromSurface(SurfacePtr surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  // Catches both a picture that failed to load and a failed conversion, since either leaves the
  // pointer null with the reason in `SDL_GetError`.
  if (!surface) {
    return Error{SDL_GetError()};
  }
  Image image(surface->w, surface->h);
  // Rows of a surface may be padded to `pitch` bytes, while those of an `Image` are exactly four
  // bytes a pixel, so one flat copy would not do.
  SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.Pixels().data(), surface->w * 4);
  return image;
}

Error NamingTheFile(const std::string& path, const Error& error) {
  return Error{"Cannot read the picture " + path + ": " + error.message};
}

}  // namespace

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a.x, b.x);
  const int y = std::max(a.y, b.y);
  // Rectangles that do not meet give a negative size, which `IsEmpty` accepts: spans 0 to 10 and
  // 20 to 30 give x = 20 and width -10.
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

// Negative sizes become 0. The pixel count is computed from the clamped members, which are
// declared, and so initialised, before `pixels_`.
Image::Image(int width, int height, Color32 fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

Result<Image> Image::Load(const std::string& path) {
  const Result<std::string> bytes = ReadFile(path);
  Result<Image> image = bytes ? Decode(*bytes) : bytes.GetError();
  return image ? std::move(image) : NamingTheFile(path, image.GetError());
}

Result<Image> Image::Decode(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // `SDL_TRUE` hands the stream to SDL_image to close. Without a stream the null surface becomes
  // an error in `FromSurface`.
  return FromSurface(Own(stream ? IMG_Load_RW(stream, SDL_TRUE) : nullptr));
}

Result<Image> Image::LoadDownloaded(const std::string& path, const DecodeBudget& budget) {
  const Result<std::string> bytes = ReadFile(path);
  Result<Image> image = bytes ? DecodeDownloaded(*bytes, budget) : bytes.GetError();
  return image ? std::move(image) : NamingTheFile(path, image.GetError());
}

Result<Image> Image::DecodeDownloaded(std::string_view bytes, const DecodeBudget& budget) {
  const pictures::DecodeLimits limits{.largestSide = kLargestDownloadedSide,
                                      .largestArea = kLargestDownloadedArea,
                                      .mostScans = kMostDownloadedScans,
                                      .budget = &budget};
  if (pictures::IsPng(bytes)) {
    return pictures::DecodePng(bytes, limits);
  }
  if (pictures::IsJpeg(bytes)) {
    return pictures::DecodeJpeg(bytes, limits);
  }
  return Error{"The file is neither a PNG nor a JPEG picture."};
}

bool Image::HasDownloadedSignature(std::string_view bytes) {
  return pictures::IsPng(bytes) || pictures::IsJpeg(bytes);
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
  // `SDL_FALSE` keeps SDL from closing the stream, which lives on the stack and has no close
  // callback.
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
  // Clipped in this image's coordinates: a source 4 wide pasted at x = -1 leaves x = 0 and width
  // 3, and the copy starts at source column 1.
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
  // Shifting by the negated origin puts the area's corner at (0, 0). With `area.x` = -2 the
  // picture starts at column 2, and the two columns before it stay `outside`.
  part.Paste(*this, -area.x, -area.y);
  return part;
}

}  // namespace gb
