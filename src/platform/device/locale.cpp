#include "platform/device/locale.h"

#include <algorithm>
#include <cstdlib>

namespace gb::platform {
namespace {

bool IsCode(std::string_view code, std::size_t longest, char firstLetter, char lastLetter) {
  return code.size() >= 2 && code.size() <= longest &&
         std::ranges::all_of(code, [&](char c) { return c >= firstLetter && c <= lastLetter; });
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  const std::size_t separator = name.find_first_of("_-");
  const std::string_view language = name.substr(0, separator);
  const std::string_view country = separator == name.npos ? "" : name.substr(separator + 1);
  if (!IsCode(language, 3, 'a', 'z')) {
    return {};
  }
  return {std::string(language), std::string(IsCode(country, 2, 'A', 'Z') ? country : "")};
}

Locale Locale::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* name = std::getenv(variable); name != nullptr && name[0] != '\0') {
      return Parse(name);
    }
  }
  return {};
}

}  // namespace gb::platform
