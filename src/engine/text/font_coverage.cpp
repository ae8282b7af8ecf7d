/*
 * Answers coverage for one font, bounding the number first since Font::At indexes unchecked.
 */
#include "engine/text/font_coverage.h"

#include "engine/text/internal/font.h"

namespace gb {

bool FontCovers(FontId font, char32_t character) {
  const int index = static_cast<int>(font);
  return index < Font::Count() && Font::At(index).Covers(character);
}

}  // namespace gb
