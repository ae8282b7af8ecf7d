#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace gb {

/// In lower case; empty when the address has none.
std::string SchemeOf(std::string_view url);

/// Whether the address is http or https: the only kind that may be fetched.
bool IsWebUrl(std::string_view url);

/// Whether the address is a web or a store address: the only kinds that may be opened.
bool IsOpenableUrl(std::string_view url);

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

using UrlParameter = std::pair<std::string_view, std::string_view>;

/// The address with the parameters added to the end of its query, before any fragment, each name
/// and value percent-encoded. Without parameters, the address as it is.
std::string WithQueryParameters(std::string_view url,
                                std::initializer_list<UrlParameter> parameters);

}  // namespace gb
