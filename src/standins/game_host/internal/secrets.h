#pragma once

#include <string>
#include <string_view>

namespace gb::standins::game_host {

/// 128 random bits in hexadecimal.
std::string NewSecretId();
std::string Md5Hex(std::string_view text);

}  // namespace gb::standins::game_host
