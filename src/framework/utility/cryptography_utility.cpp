/*
 * Turns bytes into text and back on top of OpenSSL, keeping no state between calls. Each method
 * sizes its own buffer before the library fills it, so the size formulas here must stay in step
 * with what OpenSSL writes.
 */
#include "framework/utility/cryptography_utility.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "base/text.h"

namespace gb::Vorlen {
namespace {

constexpr size_t kMd5Size = 16;
// Base64 writes each group of three bytes as four characters.
constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupCharacters = 4;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Writable(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string CryptographyUtility::MD5(std::string_view data) {
  std::array<unsigned char, kMd5Size> digest{};
  if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available.");
  }
  std::string text;
  for (const unsigned char byte : digest) {
    text += fmt::format("{:02x}", byte);
  }
  return text;
}

std::string CryptographyUtility::ToBase64(std::string_view bytes) {
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters. The library also
  // writes a closing zero, which lands on the string's own terminator.
  std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupCharacters, '\0');
  EVP_EncodeBlock(Writable(text), Bytes(bytes), static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> CryptographyUtility::FromBase64(std::string_view text) {
  text = Trim(text);
  // Without any other character the search gives npos, and npos + 1 wraps to 0, so the whole
  // length counts as padding.
  const size_t padding = text.size() - (text.find_last_not_of('=') + 1);
  if (text.size() % kGroupCharacters != 0 || padding >= kGroupBytes ||
      text.find('=') < text.size() - padding) {
    return std::nullopt;
  }
  std::string bytes(text.size() / kGroupCharacters * kGroupBytes, '\0');
  if (EVP_DecodeBlock(Writable(bytes), Bytes(text), static_cast<int>(text.size())) < 0) {
    return std::nullopt;
  }
  // The decoder writes padding out as zero bytes: "TQ==" fills 3 bytes, of which 3 - 2 = 1 is
  // kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace gb::Vorlen
