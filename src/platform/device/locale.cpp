/*
 * Turns a POSIX locale name into a language and country, and looks up number separators for them
 * in a fixed table. The environment supplies the name through the first variable that is set and
 * not empty. A name that cannot be parsed yields the default locale, and a language without a rule
 * yields the default separators.
 */
#include "platform/device/locale.h"

#include <algorithm>
#include <cstdlib>

#include "base/text.h"

namespace gb::platform {
namespace {

bool IsCode(std::string_view code, std::size_t longest, char firstLetter, char lastLetter) {
  return code.size() >= 2 && code.size() <= longest &&
         std::ranges::all_of(code, [&](char c) { return c >= firstLetter && c <= lastLetter; });
}

// Separators as the system's locales write them.
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
constexpr std::string_view kApostrophe = "\u2019";

// Order matters, since the first match wins: "de" with "CH" stops at the first row, while "de"
// with "AT" passes it and gets the comma and point of the third.
struct SeparatorsRule {
  std::string_view languages;
  /// Empty for every country.
  std::string_view countries;
  std::string_view decimal;
  std::string_view group;
};

/// The first rule that names the language, and the country unless it names none, applies.
constexpr SeparatorsRule kSeparatorsRules[] = {
    {"de fr it", "CH LI", ".", kApostrophe},
    {"es", "MX US", ".", ","},
    {"ca da de el es hr hu id it lt nl pt ro sl tr vi", "", ",", "."},
    {"bg cs et fi fr lv nb nn pl ru sk sv uk", "", ",", kNarrowNoBreakSpace},
};

bool Names(std::string_view list, std::string_view code) {
  return std::ranges::any_of(Split(list, ' '),
                             [code](const std::string& item) { return item == code; });
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  // Without a separator the position is npos, so the language is the whole name and the country is
  // empty.
  const std::size_t separator = name.find_first_of("_-");
  const std::string_view language = name.substr(0, separator);
  const std::string_view country = separator == name.npos ? "" : name.substr(separator + 1);
  if (!IsCode(language, 3, 'a', 'z')) {
    return {};
  }
  // A bad country is dropped but the language kept: "es_419" gives "es" and no country, not the
  // default "US".
  return {std::string(language), std::string(IsCode(country, 2, 'A', 'Z') ? country : "")};
}

Locale Locale::FromEnvironment(const char* category) {
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    if (const char* name = std::getenv(variable); name != nullptr && name[0] != '\0') {
      // The first variable set decides even if it does not parse: LC_ALL=C gives the default
      // although LANG is de_DE.
      return Parse(name);
    }
  }
  return {};
}

NumberSeparators Locale::Separators() const {
  for (const SeparatorsRule& rule : kSeparatorsRules) {
    if (Names(rule.languages, language) &&
        (rule.countries.empty() || Names(rule.countries, country))) {
      return {std::string(rule.decimal), std::string(rule.group)};
    }
  }
  return {};
}

}  // namespace gb::platform
