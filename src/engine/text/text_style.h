#pragma once

#include <cstdint>

#include "base/color.h"
#include "base/math.h"

namespace gb {

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVerticalAlign : uint8_t { Top, Middle, Bottom };

/// How a text looks. Outline and shadow are in ems, so they shrink with the letters.
struct TextStyle {
  /// The em, in canvas units.
  float size = 56;
  Color color{1, 1, 1, 1};
  /// Width of the outline, up to 0.16; 0.08 is a good one.
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  /// Offset of a hard copy of the outlined letters behind them, such as {0, -0.07f}.
  Vec2 shadow{0, 0};
  Color shadowColor{0, 0, 0, 0.5f};
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  /// Added to the font's own weight; down to -0.02 for quiet body text.
  float weight = 0;
  float lineSpacing = 1;
  bool wrap = true;
  bool shrinkToFit = true;
  /// Whether tags have a meaning; switch it off for anything a player typed.
  bool rich = true;
};

}  // namespace gb
