#pragma once

#include <cstdint>

namespace gb {

/// One of the engine's fonts, numbered as in `GlyphId`.
enum class FontId : std::uint16_t { Primary };

/// Whether the font itself has a glyph for the character, without falling back on another.
bool FontCovers(FontId font, char32_t character);

}  // namespace gb
