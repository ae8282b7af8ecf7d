#pragma once

#include <string_view>

#include "base/text.h"
#include "engine/text/font_coverage.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::Utility {

/// Checks that a font can show a text.
class FontUtility {
 public:
  static FontId DefaultFont() { return defaultFont_; }
  static void SetDefaultFont(FontId font) { defaultFont_ = font; }

  static bool FontHasCharacter(FontId font, char32_t character) {
    constexpr std::u32string_view kNeedNoGlyph = U"\t\n\r\x7F\u00A0\u2019";
    return kNeedNoGlyph.find(character) != std::u32string_view::npos || FontCovers(font, character);
  }

  /// The source font, or else the default one, with a warning about the first character that it
  /// lacks. Characters beyond the basic plane, such as emoji, are not checked.
  static FontId ValidateText(FontId sourceFont, std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
      if (character <= 0xFFFF && !FontHasCharacter(sourceFont, character)) {
        Log::WarningFormat("Unsupported character {0} ({1}) in text \"{2}\"",
                           EncodeUtf8({&character, 1}), static_cast<int>(character), text);
        return DefaultFont();
      }
    }
    return sourceFont;
  }

 private:
  static inline FontId defaultFont_ = FontId::Primary;
};

}  // namespace gb::Vorlen::Utility
