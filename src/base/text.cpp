/*
 * Works on UTF-8 as plain bytes where it can and as whole characters where it must. Searching,
 * splitting and changing case go byte by byte. Decoding repeatedly takes one character off the
 * front of a view, and encoding appends one at a time. Both directions share the table of lengths
 * and the test for valid characters, so they agree on what is replaced by U+FFFD.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <bit>

namespace gb {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The first character that needs as many bytes as the index says.
constexpr std::array<char32_t, 5> kFirstOfLength = {0, 0, 0x80, 0x800, 0x10000};

// Bytes above 0x7F pass unchanged, so multi-byte characters survive a change of case.
char LowerOf(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperOf(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Surrogates, 0xD800 to 0xDFFF, are not characters of their own and have no UTF-8 form.
bool IsCharacter(char32_t value) {
  return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// Needs a text that is not empty. On failure only the lead byte is consumed, so decoding resumes
// at the very next byte; the continuation bytes are removed only on success.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The count of leading one bits is the length of the sequence; zero means ASCII, and one marks a
  // continuation byte, which cannot lead.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) {
    return lead;
  }
  if (length == 1 || length > 4 || text.size() < length - 1) {
    return kReplacement;
  }
  // The mask keeps the payload of the lead byte. E2 82 AC has length 3, so the value goes from 0x2
  // to 0x82 and then to 0x20AC.
  char32_t value = lead & (0x7FU >> length);
  for (const char next : text.substr(0, length - 1)) {
    if ((next & 0xC0) != 0x80) {
      return kReplacement;
    }
    value = value << 6 | (next & 0x3F);
  }
  // Refuses forms longer than needed: C0 80 would decode to 0, which is below the 0x80 that two
  // bytes start at.
  if (value < kFirstOfLength[length] || !IsCharacter(value)) {
    return kReplacement;
  }
  text.remove_prefix(length - 1);
  return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  // A text of nothing but white space finds no position, so the minimum removes it all; below,
  // npos + 1 wraps to 0 and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    text.append(i == 0 ? "" : separator).append(pieces[i]);
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 forever. The search goes on behind each match and never
  // looks into `to`, so replacing "aa" by "b" in "aaa" gives "ba".
  for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != text.npos;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), LowerOf);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), UpperOf);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerOf, LowerOf);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    characters += TakeCharacter(text);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    AppendUtf8(bytes, character);
  }
  return bytes;
}

void AppendUtf8(std::string& text, char32_t character) {
  if (!IsCharacter(character)) {
    character = kReplacement;
  }
  int length = 4;
  // Stops at length 1 at the latest, because the table holds 0 there.
  while (character < kFirstOfLength[length]) {
    --length;
  }
  // The shift puts the length marker in the low byte, and the cast drops the rest: length 2 gives
  // 0x3C0, so 0xC0, and length 3 gives 0xE0.
  const unsigned lead = length == 1 ? 0 : 0xF00U >> length;
  text += static_cast<char>(lead | character >> (6 * (length - 1)));
  for (int rest = length - 2; rest >= 0; --rest) {
    text += static_cast<char>(0x80 | (character >> (6 * rest) & 0x3F));
  }
}

}  // namespace gb
