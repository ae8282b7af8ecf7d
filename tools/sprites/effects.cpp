/*
 * Builds outlines, blurs and silhouettes from premultiplied bitmaps, and lays one picture over
 * another. Results have the size of their input, so a line or blur that reaches past the border is
 * cut off, and the picture needs a clear margin to show it whole. DrawOver alone changes a bitmap
 * it is given.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>

namespace gb::baker {
namespace {

constexpr Pixel kInk{0x24 / 255.0f, 0x1c / 255.0f, 0x55 / 255.0f, 1};

// How far the outline is drawn out downwards, as a share of its width.
constexpr float kOutlineDrop = 0.7f;

// Three box filters in a row are close to a Gaussian.
constexpr int kBlurPasses = 3;

// A pixel is on the edge when it is at least half covered and one of its four neighbours is not.
// Outside counts as clear, so a shape that touches the border has an edge there.
bool IsOnEdge(const Bitmap& picture, int x, int y) {
  const auto solid = [&](int dx, int dy) { return picture.Sample(x + dx, y + dy).a >= 0.5f; };
  return solid(0, 0) && !(solid(-1, 0) && solid(1, 0) && solid(0, -1) && solid(0, 1));
}

// Inks an upright capsule that hangs from the pixel.
void Stamp(Bitmap& ink, int x, int y, float radius, float drop) {
  const int reach = static_cast<int>(radius + drop) + 2;
  for (int dy = -reach; dy <= reach; ++dy) {
    // Zero beside the capsule's axis, which runs from the pixel down by `drop`. With a drop of
    // 2.1, a row 5 below is 2.9 from its end.
    const float fromAxisY = dy - std::clamp<float>(dy, 0, drop);
    for (int dx = -reach; dx <= reach; ++dx) {
      // The rim is one pixel soft: with a radius of 3, coverage is full up to 2.5, half at 3 and
      // gone at 3.5.
      const float coverage = std::min(radius + 0.5f - std::hypot<float>(dx, fromAxisY), 1.0f);
      // Keeps the strongest coverage instead of adding, or the overlapping stamps of neighbouring
      // pixels would harden the soft rim.
      if (ink.Contains(x + dx, y + dy) && coverage > ink.At(x + dx, y + dy).a) {
        ink.At(x + dx, y + dy) = kInk * coverage;
      }
    }
  }
}

// Averages 2 * radius + 1 pixels along one axis, given by a step of (1, 0) or (0, 1). Pixels
// outside count as clear, so colour fades towards the border.
Bitmap BoxFiltered(const Bitmap& picture, int radius, int stepX, int stepY) {
  Bitmap result(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      Pixel sum;
      for (int i = -radius; i <= radius; ++i) {
        sum = sum + picture.Sample(x + i * stepX, y + i * stepY);
      }
      result.At(x, y) = sum * (1.0f / (2 * radius + 1));
    }
  }
  return result;
}

}  // namespace

Bitmap Outlined(const Bitmap& picture, float width) {
  Bitmap result(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const float alpha = picture.At(x, y).a;
      if (IsOnEdge(picture, x, y)) {
        // A half-covered pixel's edge lies half a pixel further in.
        Stamp(result, x, y, width + alpha - 0.5f, width * kOutlineDrop);
      } else if (alpha >= 0.5f) {
        // Stamps reach only `width` or so inwards, so the interior is inked here. Later stamps
        // cannot weaken it, since their coverage never exceeds 1.
        result.At(x, y) = kInk;
      }
    }
  }
  // The picture goes on last and hides the ink within its shape, except where it is translucent.
  DrawOver(result, picture, 0, 0);
  return result;
}

Bitmap Blurred(const Bitmap& picture, int reachX, int reachY) {
  Bitmap result = picture;
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    // The reach is shared among the passes: 10 gives a radius of 3 each, 9 in all. A reach below 3
    // leaves that axis unblurred.
    result = BoxFiltered(result, reachX / kBlurPasses, 1, 0);
    result = BoxFiltered(result, reachY / kBlurPasses, 0, 1);
  }
  return result;
}

Bitmap Silhouette(const Bitmap& picture) {
  Bitmap result(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      result.At(x, y) = Pixel{1, 1, 1, 1} * picture.At(x, y).a;
    }
  }
  return result;
}

void DrawOver(Bitmap& target, const Bitmap& picture, int left, int top) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // Parts beyond the target are skipped, so left and top may be negative.
      if (target.Contains(left + x, top + y)) {
        Pixel& below = target.At(left + x, top + y);
        below = picture.At(x, y).Over(below);
      }
    }
  }
}

}  // namespace gb::baker
