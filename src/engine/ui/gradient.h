#pragma once

#include "base/color.h"
#include "engine/ui/box.h"

namespace gb::ui {

/// Multiplies its node's image, or the faces of its letters, by a blend of two colours across the
/// box.
class Gradient final : public Widget {
 public:
  explicit Gradient(Color first = kWhite, Color second = kWhite, float degrees = 0)
      : color1(first), color2(second), angle(degrees) {}

  void SetColors(Color first, Color second) {
    color1 = first;
    color2 = second;
  }

  Color color1;
  Color color2;
  /// At 0 the first colour is at the top; it moves anticlockwise.
  float angle;
  /// The opacity of the result: at 0 nothing is drawn.
  float intensity = 1;
};

}  // namespace gb::ui
