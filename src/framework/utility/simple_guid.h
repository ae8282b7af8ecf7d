#pragma once

#include <string>
#include <string_view>

namespace gb::Vorlen {

/// Short random or counting identifiers.
class SimpleGuid {
 public:
  /// The alphabet, in counting order.
  static constexpr std::string_view kChars =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

  /// Drawn from the system's source, so the game's seed neither decides it nor feels it.
  static std::string NewGuid(size_t length);
  static std::string FirstGuid(size_t length);
  /// The successor; one character longer after the last of its length.
  /// @throws std::length_error if that is more than a positive `maxLength`.
  static std::string NextGuid(std::string_view previousGuid, int maxLength = -1);
  static std::string NextGuidOfLength(std::string_view previousGuid, size_t length);
};

}  // namespace gb::Vorlen
