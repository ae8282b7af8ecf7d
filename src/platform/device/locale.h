#pragma once

#include <string>
#include <string_view>

namespace gb::platform {

/// The user's language and country.
struct Locale {
  /// ISO 639, lower case.
  std::string language = "en";
  /// ISO 3166, upper case; empty when the locale names no country.
  std::string country = "US";

  /// Reads a POSIX locale name such as "pt_BR.UTF-8". "C" and anything malformed give the default.
  static Locale Parse(std::string_view name);
  /// The locale of messages: the first of LC_ALL, LC_MESSAGES and LANG that is set.
  static Locale FromEnvironment();

  bool operator==(const Locale&) const = default;
};

}  // namespace gb::platform
