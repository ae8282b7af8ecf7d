/*
 * Classifies addresses by their scheme and builds query strings from escaped names and values. The
 * scheme is put in lower case first, so the comparisons ignore case.
 */
#include "base/url.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"

namespace gb {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         Contains("-._~", {&c, 1});
}

}  // namespace

std::string SchemeOf(std::string_view url) {
  // A colon counts only if it comes before any slash, question mark or hash, so "a/b:c" has no
  // scheme.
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
      // The cast keeps bytes above 0x7F from being formatted as negative numbers where char is
      // signed; 0xC3 becomes %C3.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string WithQueryParameters(std::string_view url,
                                std::initializer_list<UrlParameter> parameters) {
  if (parameters.size() == 0) {
    return std::string(url);
  }
  // Without a hash, find gives npos and the minimum turns it into the size, so the fragment is
  // empty and substr does not throw.
  const std::string_view fragment = url.substr(std::min(url.find('#'), url.size()));
  std::string built(url.substr(0, url.size() - fragment.size()));
  // The fragment is already cut off, so a question mark inside it is not taken for a query.
  const bool hasQuery = Contains(built, "?");
  if (!hasQuery) {
    built += '?';
  } else if (!built.ends_with('?') && !built.ends_with('&')) {
    built += '&';
  }
  const char* separator = "";
  for (const auto& [name, value] : parameters) {
    built.append(separator).append(EscapeUrl(name)).append("=").append(EscapeUrl(value));
    separator = "&";
  }
  return built.append(fragment);
}

}  // namespace gb
