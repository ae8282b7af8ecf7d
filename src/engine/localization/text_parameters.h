#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace gb {

using TextParameters = std::map<std::string, std::string, std::less<>>;

/// Replaces each {NAME} that has a value. Values are put in as they are, and not searched again.
std::string FillParameters(std::string_view text, const TextParameters& parameters);

}  // namespace gb
