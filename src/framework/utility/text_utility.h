#pragma once

#include <string>
#include <string_view>

namespace gb::Vorlen {

enum class TextCaseFormat { Raw, UpperCase, LowerCase, SentenceCase, TitleCase };

/// Letter case and direction of display text. Case follows Unicode, the same in every language.
class TextUtility {
 public:
  /// @throws std::out_of_range for an undefined format.
  static std::string ToCase(std::string_view item, TextCaseFormat format);
  static std::string ToSentenceCase(std::string_view item, char delimiter = '.');
  static std::string ToTitleCase(std::string_view item);

  static bool IsAnyCharacterRightToLeft(std::string_view text);
  /// Whether the character's bidirectional class is R or AL.
  static bool IsCharacterRAndAlCat(char32_t character);
};

}  // namespace gb::Vorlen
