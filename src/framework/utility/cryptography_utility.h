#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gb::Vorlen {

/// Fingerprints and encodings of bytes, for any thread.
class CryptographyUtility {
 public:
  /// 32 lowercase hexadecimal digits.
  static std::string MD5(std::string_view data);

  /// Padded, and without line breaks.
  static std::string ToBase64(std::string_view bytes);
  /// Nothing for malformed text.
  static std::optional<std::string> FromBase64(std::string_view text);
};

}  // namespace gb::Vorlen
