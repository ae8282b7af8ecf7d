#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace gb::baker {

/// A colour whose red, green and blue are already multiplied by its alpha.
struct Pixel {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  Pixel operator+(const Pixel& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Pixel operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  Pixel Over(const Pixel& below) const { return *this + below * (1 - a); }
};

/// A picture being worked on. Rows count from the top.
class Bitmap {
 public:
  Bitmap(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  /// Clear outside the picture.
  Pixel Sample(int x, int y) const { return Contains(x, y) ? At(x, y) : Pixel{}; }

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

/// Draws an SVG document at the given size in pixels. Throws when it is not one.
Bitmap RasterizeSvg(const std::string& document, int width, int height);

/// Writes straight alpha. Clear pixels take their neighbours' colour, so that filtering does not
/// darken the edges.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace gb::baker
