/*
 * Changes the letter case of UTF-8 text and detects right-to-left characters. The case methods
 * share Recase, which walks the decoded characters and asks a predicate whether to raise or lower
 * each; sentence and title case differ only in the state their predicates carry from one character
 * to the next. Direction is looked up by binary search in a sorted table of ranges.
 */
#include "framework/utility/text_utility.h"

#include <algorithm>
#include <locale>
#include <stdexcept>
#include <utility>

#include "base/text.h"

namespace gb::Vorlen {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// The ranges must stay ascending and must not overlap, since the lookup is a binary search over
// their ends.
constexpr Range kRightToLeft[] = {
    {0x05BE, 0x05BE},   {0x05C0, 0x05C0},   {0x05C3, 0x05C3},   {0x05C6, 0x05C6},
    {0x05D0, 0x05EA},   {0x05F0, 0x05F4},   {0x0608, 0x0608},   {0x060B, 0x060B},
    {0x060D, 0x060D},   {0x061B, 0x061B},   {0x061E, 0x064A},   {0x066D, 0x066F},
    {0x0671, 0x06D5},   {0x06E5, 0x06E6},   {0x06EE, 0x06EF},   {0x06FA, 0x070D},
    {0x0710, 0x0710},   {0x0712, 0x072F},   {0x074D, 0x07A5},   {0x07B1, 0x07B1},
    {0x07C0, 0x07EA},   {0x07F4, 0x07F5},   {0x07FA, 0x07FA},   {0x0800, 0x0815},
    {0x081A, 0x081A},   {0x0824, 0x0824},   {0x0828, 0x0828},   {0x0830, 0x083E},
    {0x0840, 0x0858},   {0x085E, 0x085E},   {0x200F, 0x200F},   {0xFB1D, 0xFB1D},
    {0xFB1F, 0xFB28},   {0xFB2A, 0xFB36},   {0xFB38, 0xFB3C},   {0xFB3E, 0xFB3E},
    {0xFB40, 0xFB41},   {0xFB43, 0xFB44},   {0xFB46, 0xFBC1},   {0xFBD3, 0xFD3D},
    {0xFD50, 0xFD8F},   {0xFD92, 0xFDC7},   {0xFDF0, 0xFDFC},   {0xFE70, 0xFE74},
    {0xFE76, 0xFEFC},   {0x10800, 0x10805}, {0x10808, 0x10808}, {0x1080A, 0x10835},
    {0x10837, 0x10838}, {0x1083C, 0x1083C}, {0x1083F, 0x10855}, {0x10857, 0x1085F},
    {0x10900, 0x1091B}, {0x10920, 0x10939}, {0x1093F, 0x1093F}, {0x10A00, 0x10A00},
    {0x10A10, 0x10A13}, {0x10A15, 0x10A17}, {0x10A19, 0x10A33}, {0x10A40, 0x10A47},
    {0x10A50, 0x10A58}, {0x10A60, 0x10A7F}, {0x10B00, 0x10B35}, {0x10B40, 0x10B55},
    {0x10B58, 0x10B72}, {0x10B78, 0x10B7F}};

using Letters = std::ctype<wchar_t>;

/// The case tables of the C library's Unicode locale, whichever locale the process runs in.
const Letters& UnicodeLetters() {
  // Built on first use and kept, so the facet reference handed out stays valid. The constructor
  // throws std::runtime_error if the system does not have this locale.
  static const std::locale unicode("C.UTF-8");
  return std::use_facet<Letters>(unicode);
}

/// Lowers every character except those that `isUpper` picks, which it is asked about in order.
template <class IsUpper>
std::string Recase(std::string_view text, IsUpper isUpper) {
  const Letters& letters = UnicodeLetters();
  std::string result;
  for (const char32_t code : DecodeUtf8(text)) {
    const auto character = static_cast<wchar_t>(code);
    // The facet maps one character to one character, so a letter whose capital form takes two,
    // such as the German sharp s, cannot expand.
    AppendUtf8(result,
               isUpper(character) ? letters.toupper(character) : letters.tolower(character));
  }
  return result;
}

}  // namespace

std::string TextUtility::ToCase(std::string_view item, TextCaseFormat format) {
  switch (format) {
    case TextCaseFormat::Raw:
      return std::string(item);
    case TextCaseFormat::UpperCase:
    case TextCaseFormat::LowerCase:
      return Recase(item, [format](wchar_t) { return format == TextCaseFormat::UpperCase; });
    case TextCaseFormat::SentenceCase:
      return ToSentenceCase(item);
    case TextCaseFormat::TitleCase:
      return ToTitleCase(item);
  }
  // Reached only by a value that is none of the enumerators, for instance one cast from an
  // integer.
  throw std::out_of_range("Unsupported TextCaseFormat");
}

std::string TextUtility::ToSentenceCase(std::string_view item, char delimiter) {
  // Trimming comes first, so blanks around the whole text are lost, while blanks after an inner
  // delimiter stay: " hello. WORLD" becomes "Hello. World".
  std::vector<std::string> sentences = Split(Trim(item), delimiter);
  for (std::string& sentence : sentences) {
    bool begun = false;
    sentence = Recase(sentence, [&begun](wchar_t character) {
      // Blanks leave `begun` alone; the first other character sets it and is raised. A digit uses
      // up that turn too, so "3 Apples" becomes "3 apples".
      return !UnicodeLetters().is(Letters::space, character) && !std::exchange(begun, true);
    });
    if (!begun) {
      // A sentence of blanks alone shrinks to nothing, but its delimiter returns in the join: "a.
      // .b" becomes "A..B".
      sentence.clear();
    }
  }
  return Join(sentences, {&delimiter, 1});
}

std::string TextUtility::ToTitleCase(std::string_view item) {
  bool inWord = false;
  return Recase(item, [&inWord](wchar_t character) {
    // An apostrophe continues a word but cannot start one: "don't" gives "Don't", while in "'tis"
    // the 't' still counts as the first letter.
    const bool continuesWord = inWord && character == L'\'';
    // The exchange answers with the state before this character, so a character is raised exactly
    // when the one before it did not belong to a word.
    return !std::exchange(inWord, continuesWord || UnicodeLetters().is(Letters::alnum, character));
  });
}

bool TextUtility::IsAnyCharacterRightToLeft(std::string_view text) {
  return std::ranges::any_of(DecodeUtf8(text), IsCharacterRAndAlCat);
}

bool TextUtility::IsCharacterRAndAlCat(char32_t character) {
  // Finds the first range that ends at or after the character, which then only has to start early
  // enough. 0x05D5 finds 0x05D0 to 0x05EA and matches; 0x05BF finds 0x05C0, which starts too late.
  const Range* range = std::ranges::lower_bound(kRightToLeft, character, {}, &Range::last);
  return range != std::end(kRightToLeft) && range->first <= character;
}

}  // namespace gb::Vorlen
