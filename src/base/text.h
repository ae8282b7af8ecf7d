#pragma once

#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8. Case and white space are those of ASCII, whatever the locale.
namespace gb {

/// A view into the argument, without the white space around it.
std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& text, char32_t character);

}  // namespace gb
