#pragma once

#include <span>
#include <vector>

#include "base/math.h"
#include "engine/text/shaping.h"
#include "engine/text/text_style.h"

namespace gb {

/// The height of a capital letter in ems. Lines and inline sprites are centred on half of it.
inline constexpr float kCapHeight = 0.7f;

/// A glyph or an inline sprite at its place.
struct PlacedGlyph {
  GlyphId id;
  bool isSprite = false;
  int character = 0;
  /// The pen on the baseline, from the box's lower left corner, y up.
  Vec2 position{0, 0};
  /// The length of this glyph's em.
  float size = 0;
};

struct TextLayout {
  /// Line by line, from left to right; spaces are left out.
  std::vector<PlacedGlyph> glyphs;
  /// The size that fitted, at most the style's.
  float fontSize = 0;
  int lineCount = 0;
  /// The widest line and all lines' height.
  Vec2 extent{0, 0};
  /// On the baseline, where the next typed character would go.
  Vec2 caret{0, 0};
};

/// Wraps, shrinks and aligns shaped text in a box. A side of 0 or less sets no limit. A word is cut
/// only when shrinking to half the size has not made it fit.
TextLayout LayOutText(std::span<const ShapedGlyph> glyphs, const TextStyle& style, Vec2 box);

}  // namespace gb
