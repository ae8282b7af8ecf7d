#include "base/url.h"

#include <fmt/core.h>

#include "base/text.h"

namespace gb {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         Contains("-._~", {&c, 1});
}

}  // namespace

std::string SchemeOf(std::string_view url) {
  const auto end = url.find_first_of(":/?#");
  return end != url.npos && url[end] == ':' ? ToLower(url.substr(0, end)) : "";
}

bool IsWebUrl(std::string_view url) {
  const std::string scheme = SchemeOf(url);
  return scheme == "http" || scheme == "https";
}

bool IsOpenableUrl(std::string_view url) {
  const std::string scheme = SchemeOf(url);
  return IsWebUrl(url) || scheme == "market" || scheme == "samsungapps";
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else {
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace gb
