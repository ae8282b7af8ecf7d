/*
 * Cuts text at each separator and keeps or drops the empty pieces.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace gb::ads {

struct StringExtensions {
  enum class Options { None, RemoveEmptyEntries };

  /// An empty separator is never found.
  static std::vector<std::string> Split(std::string_view text, std::string_view separator,
                                        Options options = Options::None) {
    std::vector<std::string> pieces;
    // With None, "a,,b" gives "a", "" and "b", and empty text gives one empty piece.
    for (size_t end = 0; end != std::string_view::npos;) {
      end = separator.empty() ? std::string_view::npos : text.find(separator);
      const std::string_view piece = text.substr(0, end);
      if (!piece.empty() || options == Options::None) {
        pieces.emplace_back(piece);
      }
      // The last piece has no separator behind it: at the "b" of "a,b" the sum is 2 with one
      // character left.
      text.remove_prefix(std::min(piece.size() + separator.size(), text.size()));
    }
    return pieces;
  }

  static std::vector<std::string> SplitWithoutEmpty(std::string_view text, char separator) {
    return Split(text, {&separator, 1}, Options::RemoveEmptyEntries);
  }
};

}  // namespace gb::ads
