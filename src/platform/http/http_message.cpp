/*
 * Finds and replaces headers in an ordered list; a lookup returns the first match.
 */
#include "platform/http/http_message.h"

#include "base/text.h"

namespace gb::platform {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreCase(key, name)) {
      return value;
    }
  }
  return std::nullopt;
}

void SetHeader(HttpHeaders& headers, std::string name, std::string value) {
  // Removes every match before appending, so duplicates collapse into one and a replaced header
  // moves to the end.
  std::erase_if(headers, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
  headers.emplace_back(std::move(name), std::move(value));
}

}  // namespace gb::platform
