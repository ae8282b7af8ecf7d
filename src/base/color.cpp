/*
 * Turns hexadecimal colour text into a `Color` and back, at a precision of one byte per channel.
 */
#include "base/color.h"

#include <fmt/core.h>

#include <charconv>

namespace gb {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) {
    text.remove_prefix(1);
  }
  // Short forms double each digit, so "F80" becomes "FF8800". Five digits are not doubled and fail
  // the length test below.
  const std::size_t repeats = text.size() <= 4 ? 2 : 1;
  std::string digits;
  for (const char digit : text) {
    digits.append(repeats, digit);
  }
  if (digits.size() == 6) {
    digits += "FF";
  }
  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
    return std::nullopt;
  }
  return Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

std::string Color::ToHex() const {
  const std::uint32_t bytes = Pack();
  return fmt::format("{:02X}{:02X}{:02X}", bytes & 0xFF, bytes >> 8 & 0xFF, bytes >> 16 & 0xFF);
}

}  // namespace gb
