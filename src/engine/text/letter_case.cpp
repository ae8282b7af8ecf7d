/*
 * Changes the case of UTF-8 one code point at a time, in a fixed locale handed to each call, so
 * that the process locale has no say.
 */
#include "engine/text/letter_case.h"

#include <locale.h>
#include <wctype.h>

#include "base/text.h"

namespace gb {
namespace {

/// Where the system lacks it, only ASCII letters have a case.
locale_t UnicodeLocale() {
  static const locale_t locale = [] {
    const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return locale;
}

std::string MapCharacters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
  std::string result;
  for (const char32_t character : DecodeUtf8(text)) {
    AppendUtf8(result, map(character, UnicodeLocale()));
  }
  return result;
}

}  // namespace

std::string ToUpperCase(std::string_view text) {
  // towupper_l gives one character for one and cannot produce the pair, so this goes first:
  // "Straße" becomes "STRASSE".
  return MapCharacters(ReplaceAll(text, "ß", "SS"), towupper_l);
}

std::string ToLowerCase(std::string_view text) {
  return MapCharacters(text, towlower_l);
}

bool IsLowerCase(char32_t character) {
  return iswlower_l(character, UnicodeLocale()) != 0;
}

}  // namespace gb
