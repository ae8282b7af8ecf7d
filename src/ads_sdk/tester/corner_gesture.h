#pragma once

#include <string_view>
#include <vector>

#include "base/math.h"

namespace gb::ads {

enum class ScreenCorner { TopLeft, BottomLeft, TopRight, BottomRight, None };

/// Recognises one drag that ends by passing through the screen's corners in a given order.
class CornerGesture {
 public:
  /// Of the screen's width and height.
  static constexpr float CornerSize = 0.2f;

  /// The codes TL, TR, BL and BR, parted by semicolons, in any letter case; U and D stand for T and
  /// B. A sequence that is empty or invalid is logged, and never recognised.
  explicit CornerGesture(std::string_view sequence);

  /// A new drag begins.
  void Reset();
  /// Takes a position in fractions of the screen from its bottom left, and tells whether that has
  /// completed the gesture.
  bool Track(Vec2 position);

 private:
  std::vector<ScreenCorner> sequence_;
  std::vector<ScreenCorner> input_;
  ScreenCorner lastCorner_ = ScreenCorner::None;
};

}  // namespace gb::ads
