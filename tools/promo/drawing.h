#pragma once

#include <cstdint>

#include "sprites/bitmap.h"

namespace gb::baker {

/// An opaque colour from 0xRRGGBB.
Pixel Rgb(std::uint32_t rgb);
Pixel Mix(const Pixel& from, const Pixel& to, float share);

/// Where a picture's centre goes, in pixels from the top left, and how it is drawn there.
struct Pose {
  float x = 0;
  float y = 0;
  float scale = 1;
  /// Clockwise, in radians.
  float turn = 0;
  float opacity = 1;
};

void Draw(Bitmap& target, const Bitmap& picture, const Pose& pose);

/// A filled rectangle with smooth round corners, shaded from the top down.
Bitmap RoundedPanel(int width, int height, float radius, const Pixel& top, const Pixel& bottom);
void RoundCorners(Bitmap& picture, float radius);

/// A gradient with rays of light that turn about a point.
class Sunburst {
 public:
  Sunburst(int width, int height, float centerX, float centerY, const Pixel& top,
           const Pixel& bottom);

  /// At a phase of 1 the rays have moved on by one, and look as they did at 0.
  Bitmap At(float phase) const;

 private:
  struct Ray {
    /// Counted in rays.
    float angle;
    /// The width of a ray here, in pixels.
    float width;
    float strength;
  };

  Bitmap gradient_;
  std::vector<Ray> rays_;
};

}  // namespace gb::baker
