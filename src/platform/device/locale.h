#pragma once

#include <string>
#include <string_view>

#include "base/number.h"

namespace gb::platform {

/// The user's language and country.
struct Locale {
  /// ISO 639, lower case.
  std::string language = "en";
  /// ISO 3166, upper case; empty when the locale names no country.
  std::string country = "US";

  /// Reads a POSIX locale name such as "pt_BR.UTF-8". "C" and anything malformed give the default.
  static Locale Parse(std::string_view name);
  /// The locale of one category, "LC_MESSAGES" or "LC_NUMERIC": the first of LC_ALL, that
  /// category and LANG that is set, as the C library reads them.
  static Locale FromEnvironment(const char* category = "LC_MESSAGES");

  /// How numbers are written here, from a table of our own, so that it does not matter which
  /// locales the system has installed. Unknown languages write them like English.
  NumberSeparators Separators() const;

  bool operator==(const Locale&) const = default;
};

}  // namespace gb::platform
