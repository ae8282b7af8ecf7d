/*
 * Makes random ids and MD5 digests with OpenSSL, both written as 32 lowercase hexadecimal digits,
 * and throws a runtime_error if the library fails.
 */
#include "standins/game_host/internal/secrets.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rand.h>

#include <array>

namespace gb::standins::game_host {

std::string NewSecretId() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
    throw std::runtime_error("the system gives no random bytes");
  }
  // Two digits a byte keep leading zeros: 10 becomes "0a", so the length does not vary.
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Md5Hex(std::string_view text) {
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace gb::standins::game_host
