/*
 * Provides the colour mixing, compositing and shapes that the creatives are built from. Pixels are
 * handled as premultiplied, so multiplying a whole pixel fades it, as Draw and RoundCorners do.
 * Draw walks over the target and maps its pixels back into the source, which leaves no holes under
 * rotation or scaling. Sunburst computes angles and distances once, so that each At call has only
 * the phase left to apply.
 */
#include "drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gb::baker {
namespace {

// Twelve rays to a full turn. The number must be whole, or the pattern would break where atan2
// jumps from pi to -pi.
constexpr float kRaysPerRadian = 12 / (2 * std::numbers::pi_v<float>);
constexpr Pixel kLight{1, 1, 1, 1};

float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

/// The picture between its pixels.
Pixel Interpolate(const Bitmap& picture, float x, float y) {
  const float left = std::floor(x);
  const float top = std::floor(y);
  const auto row = [&](int line) {
    const int column = static_cast<int>(left);
    return Mix(picture.Sample(column, line), picture.Sample(column + 1, line), x - left);
  };
  return Mix(row(static_cast<int>(top)), row(static_cast<int>(top) + 1), y - top);
}

}  // namespace

Pixel Rgb(std::uint32_t rgb) {
  const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0), 1};
}

Pixel Mix(const Pixel& from, const Pixel& to, float share) {
  return from * (1 - share) + to * share;
}

void Draw(Bitmap& target, const Bitmap& picture, const Pose& pose) {
  const float cosine = std::cos(pose.turn);
  const float sine = std::sin(pose.turn);
  const float halfWidth = picture.Width() / 2.0f;
  const float halfHeight = picture.Height() / 2.0f;
  // Half the size of the box around the turned picture: one of 100 by 20, turned a quarter,
  // reaches 10 across and 50 down.
  const float reachX = (std::abs(cosine) * halfWidth + std::abs(sine) * halfHeight) * pose.scale;
  const float reachY = (std::abs(sine) * halfWidth + std::abs(cosine) * halfHeight) * pose.scale;
  // The extra pixels make up for truncation and the soft border, and the limits clip the box to
  // the target.
  const int right = std::min(static_cast<int>(pose.x + reachX) + 2, target.Width());
  const int bottom = std::min(static_cast<int>(pose.y + reachY) + 2, target.Height());

  for (int y = std::max(static_cast<int>(pose.y - reachY) - 1, 0); y < bottom; ++y) {
    for (int x = std::max(static_cast<int>(pose.x - reachX) - 1, 0); x < right; ++x) {
      // Undoes the pose in reverse, first the move and the scale, then the turn below. The scale
      // must not be 0.
      const float dx = (x + 0.5f - pose.x) / pose.scale;
      const float dy = (y + 0.5f - pose.y) / pose.scale;
      // Pixel centres lie at half positions, hence the 0.5 taken off: an unturned picture at full
      // size, placed on whole pixels, is copied without blur.
      const Pixel source = Interpolate(picture, dx * cosine + dy * sine + halfWidth - 0.5f,
                                       dy * cosine - dx * sine + halfHeight - 0.5f);
      target.At(x, y) = (source * pose.opacity).Over(target.At(x, y));
    }
  }
}

Bitmap RoundedPanel(int width, int height, float radius, const Pixel& top, const Pixel& bottom) {
  Bitmap panel(width, height);
  for (int y = 0; y < height; ++y) {
    std::fill_n(&panel.At(0, y), width, Mix(top, bottom, static_cast<float>(y) / height));
  }
  // A radius of 0 has to skip the rounding, which would otherwise give the entire panel a coverage
  // of 0.5.
  if (radius > 0) {
    RoundCorners(panel, radius);
  }
  return panel;
}

void RoundCorners(Bitmap& picture, float radius) {
  // How far a pixel's centre lies past the straight part of a side, or 0 within it. Just the
  // corners get both distances, so the hypotenuse there is measured from the corner circle's
  // centre.
  const auto beyond = [radius](int position, int length) {
    return std::max(std::abs(position + 0.5f - length / 2.0f) - (length / 2.0f - radius), 0.0f);
  };
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const float distance = std::hypot(beyond(x, picture.Width()), beyond(y, picture.Height()));
      // The edge fades over one pixel: with a radius of 10, coverage is 1 at a distance of 9.5, a
      // half at 10 and 0 at 10.5.
      picture.At(x, y) = picture.At(x, y) * Clamp01(radius - distance + 0.5f);
    }
  }
}

Sunburst::Sunburst(int width, int height, float centerX, float centerY, const Pixel& top,
                   const Pixel& bottom)
    : gradient_(RoundedPanel(width, height, 0, top, bottom)) {
  const float reach = std::max(width, height) * 0.8f;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float distance = std::hypot(x - centerX, y - centerY);
      const float nearness = Clamp01(1 - distance / reach);
      gradient_.At(x, y) = Mix(gradient_.At(x, y), kLight, 0.45f * std::pow(nearness, 4.0f));
      // Twelve rays share the circle, so at 100 pixels from the centre one is about 52 pixels
      // wide.
      rays_.push_back({std::atan2(y - centerY, x - centerX) * kRaysPerRadian,
                       distance / kRaysPerRadian, 0.2f * nearness});
    }
  }
}

Bitmap Sunburst::At(float phase) const {
  Bitmap picture = gradient_;
  // Walks the pixels in the row order in which the constructor filled rays_, and the two must stay
  // in step.
  Pixel* pixel = &picture.At(0, 0);
  for (const Ray& ray : rays_) {
    const float across = ray.angle - phase - std::floor(ray.angle - phase);
    // The middle half of each ray is lit. Multiplying by the width turns the distance from its
    // edge into pixels, so the edge is about one pixel soft at any radius.
    const float inside = Clamp01((0.25f - std::abs(across - 0.5f)) * ray.width + 0.5f);
    *pixel = Mix(*pixel, kLight, inside * ray.strength);
    ++pixel;
  }
  return picture;
}

}  // namespace gb::baker
