#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace gb::Vorlen::CrossPromo {

/// An address cut into its parts, as views into it.
struct WebAddress {
  explicit WebAddress(std::string_view url) {
    url = url.substr(0, url.find('#'));
    query = url.substr(std::min(url.find('?'), url.size()));
    url.remove_suffix(query.size());
    const size_t slashes = url.find("//");
    const size_t hostStart = slashes == std::string_view::npos ? 0 : slashes + 2;
    origin = url.substr(0, url.find('/', hostStart));
    host = origin.substr(hostStart);
    path = url.substr(origin.size());
  }

  /// The same server and query, with another path, which begins with a slash.
  std::string WithPath(std::string_view newPath) const {
    return std::string(origin).append(newPath).append(query);
  }

  /// The text from the last "." of the path's last segment, the dot included; empty without one.
  std::string_view Extension() const {
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
  }

  /// The scheme and the host.
  std::string_view origin;
  /// With the port, if there is one.
  std::string_view host;
  std::string_view path;
  /// With its question mark, or empty.
  std::string_view query;
};

}  // namespace gb::Vorlen::CrossPromo
