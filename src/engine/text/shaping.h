#pragma once

#include <cstdint>
#include <vector>

#include "base/math.h"
#include "engine/text/markup.h"

namespace gb {

/// A glyph of one of the fonts.
struct GlyphId {
  uint16_t font = 0;
  uint16_t index = 0;

  bool operator==(const GlyphId&) const = default;
};

/// A glyph, an inline sprite or a line feed. Lengths are in ems, so one shaping serves any size.
struct ShapedGlyph {
  enum class Kind : uint8_t { Glyph, Space, Sprite, LineFeed };

  Kind kind = Kind::Glyph;
  /// Bidirectional embedding level; odd levels run right to left.
  uint8_t level = 0;
  /// Where a line may end after this glyph: between two words, or inside a word (after a hyphen),
  /// a path (after a slash) or a directional isolate, which is done only when the whole of it does
  /// not fit on a line by itself.
  enum class Break : uint8_t { Never, Between, Inside };
  Break breakAfter = Break::Never;
  GlyphId id;
  /// Index into the styled text.
  int character = 0;
  float scale = 1;
  float advance = 0;
  float lineHeight = 0;
  Vec2 offset{0, 0};
};

/// The side of the square that an inline sprite is fitted into, in ems.
inline constexpr float kInlineSpriteSize = 1.08f;

/// Chooses a font for every character, joins and kerns. Each paragraph takes the direction of its
/// first letter. An option (`--name`), a file name and a path are never broken inside but for a
/// path's slashes. The result is in reading order; lines are put in visual order once they are cut.
std::vector<ShapedGlyph> ShapeText(const StyledText& text);

}  // namespace gb
