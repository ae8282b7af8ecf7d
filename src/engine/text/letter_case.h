#pragma once

#include <string>
#include <string_view>

// Letter case in every alphabet, for UTF-8 that the player reads. The result does not depend on
// the locale. Tags are not spared.
namespace gb {

std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);
bool IsLowerCase(char32_t character);

}  // namespace gb
