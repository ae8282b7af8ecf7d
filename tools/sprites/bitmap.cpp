/*
 * Converts between SDL surfaces, whose bytes hold straight alpha, and bitmaps of floats with
 * premultiplied alpha. RasterizeSvg multiplies by alpha on the way in, and WritePng divides by it
 * on the way out. Failures that SDL reports become a runtime_error with its message.
 */
#include "bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

namespace gb::baker {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Half a byte step: a fainter alpha would be written as 0, so such pixels count as clear and are
// never divided by their alpha.
constexpr float kFaintest = 0.5f / 255;

// Takes ownership, so the surface is freed even when a later step throws.
Surface Own(SDL_Surface* surface) {
  if (surface == nullptr) {
    throw std::runtime_error(SDL_GetError());
  }
  return {surface, SDL_FreeSurface};
}

std::uint8_t* Texel(SDL_Surface& surface, int x, int y) {
  // Rows are `pitch` bytes apart, which may be more than four per pixel.
  return static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
}

std::uint8_t ToByte(float value) {
  // Adding a half rounds to the nearest byte, so 0.5 becomes 128. Clamping comes first, as
  // converting an out-of-range float is undefined.
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

// A flood fill from the visible pixels: every clear one gets the colour of the nearest.
void BleedColours(const Bitmap& bitmap, SDL_Surface& surface) {
  const int width = bitmap.Width();
  std::vector<bool> coloured(static_cast<std::size_t>(width) * bitmap.Height());
  std::vector<std::pair<int, int>> frontier;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < width; ++x) {
      if (bitmap.At(x, y).a > kFaintest) {
        coloured[y * width + x] = true;
        frontier.emplace_back(x, y);
      }
    }
  }
  // The list is a queue that grows during the loop, hence the index: appending can invalidate
  // iterators. Taking pixels in the order they were found spreads colour one step at a time. With
  // no visible pixel nothing happens.
  for (std::size_t next = 0; next < frontier.size(); ++next) {
    const auto [x, y] = frontier[next];
    for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
      if (bitmap.Contains(nx, ny) && !coloured[ny * width + nx]) {
        coloured[ny * width + nx] = true;
        // Three bytes only: the alpha stays 0, so the pixel remains invisible.
        std::copy_n(Texel(surface, x, y), 3, Texel(surface, nx, ny));
        frontier.emplace_back(nx, ny);
      }
    }
  }
}

}  // namespace

Bitmap RasterizeSvg(const std::string& document, int width, int height) {
  SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(stream, width, height);
  // Closed before Own can throw, so that a failed load does not leak the stream.
  SDL_RWclose(stream);
  const Surface surface = Own(drawn);

  Bitmap bitmap(width, height);
  // The drawn surface may differ from the size asked for; pixels it does not cover stay clear.
  for (int y = 0; y < std::min(height, surface->h); ++y) {
    for (int x = 0; x < std::min(width, surface->w); ++x) {
      const std::uint8_t* texel = Texel(*surface, x, y);
      const Pixel opaque{texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, 1};
      bitmap.At(x, y) = opaque * (texel[3] / 255.0f);
    }
  }
  return bitmap;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32,
                                                             SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const Pixel& pixel = bitmap.At(x, y);
      if (pixel.a > kFaintest) {
        std::uint8_t* texel = Texel(*surface, x, y);
        // A half-transparent pure red is stored as r 0.5 and a 0.5, and dividing restores the full
        // 255.
        texel[0] = ToByte(pixel.r / pixel.a);
        texel[1] = ToByte(pixel.g / pixel.a);
        texel[2] = ToByte(pixel.b / pixel.a);
        texel[3] = ToByte(pixel.a);
      }
    }
  }
  // Has to follow the loop above, because it copies colours already written to the surface.
  BleedColours(bitmap, *surface);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(file.string() + ": " + SDL_GetError());
  }
}

}  // namespace gb::baker
