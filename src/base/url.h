#pragma once

#include <string>
#include <string_view>

namespace gb {

/// In lower case; empty when the address has none.
std::string SchemeOf(std::string_view url);

/// Whether the address is http or https: the only kind that may be fetched.
bool IsWebUrl(std::string_view url);

/// Whether the address is a web or a store address: the only kinds that may be opened.
bool IsOpenableUrl(std::string_view url);

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace gb
