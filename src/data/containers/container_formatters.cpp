/*
 * Cuts one text into numbered chunks and joins them again. PushData fills the formatter's map with
 * the chunks, and PullData checks their numbers before JoinChunks puts them in order. ChunkKey
 * writes the key that ChunkNumber reads, so the shape of a key can only be changed in both
 * together.
 */
#include "data/containers/container_formatters.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "base/number.h"

namespace gb::Vorlen::Data {
namespace {

/// How many bytes the first `characters` of a UTF-8 text take.
std::size_t PrefixSize(std::string_view text, std::size_t characters) {
  if (text.size() <= characters) {
    return text.size();
  }
  std::size_t size = 0;
  for (; size < text.size(); ++size) {
    // Bytes of the form 10xxxxxx continue a character, so the cut falls in front of a byte that
    // starts one. For "aéb" and 2 characters, "a" and "é" use up the count, and the loop stops at
    // "b" with a size of 3.
    const bool startsCharacter = (text[size] & 0xC0) != 0x80;
    if (startsCharacter && characters-- == 0) {
      break;
    }
  }
  return size;
}

constexpr std::string_view kChunkKeyStart = "chunk_";

std::string ChunkKeyPrefix(const std::string& dataIdentifier) {
  return fmt::format("{0}{1}_", kChunkKeyStart, dataIdentifier);
}

/// The one reading of a chunk key: the number in digits after its last "_". When a data
/// identifier is given, the key must be "chunk_", that identifier, "_" and the number.
std::optional<std::size_t> ChunkNumber(std::string_view key,
                                       std::optional<std::string_view> dataIdentifier = {}) {
  // The identifier may hold "_" itself: "chunk_a_b_12" gives "a_b" and 12. In "chunk_5" the last
  // "_" belongs to the start, and the length test refuses the key before the subtraction after it
  // could wrap round.
  const std::size_t end = key.rfind('_');
  if (end == key.npos ||
      (dataIdentifier &&
       (!key.starts_with(kChunkKeyStart) || end < kChunkKeyStart.size() ||
        key.substr(kChunkKeyStart.size(), end - kChunkKeyStart.size()) != *dataIdentifier))) {
    return std::nullopt;
  }
  const std::string_view digits = key.substr(end + 1);
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const std::optional<std::uint32_t> number = ParseNumber<std::uint32_t>(digits);
  return number ? std::optional<std::size_t>(*number) : std::nullopt;
}

}  // namespace

std::string StringContainerToDictionaryProviderFormatter::ChunkKey(
    const std::string& dataIdentifier, std::size_t number) {
  return ChunkKeyPrefix(dataIdentifier) + std::to_string(number);
}

void StringContainerToDictionaryProviderFormatter::PushData(std::string_view data,
                                                            const std::string& dataIdentifier) {
  TextMap chunks;
  while (!data.empty()) {
    const std::size_t size = PrefixSize(data, kMaxStringLength);
    chunks.Add(ChunkKey(dataIdentifier, chunks.size()), std::string(data.substr(0, size)));
    data.remove_prefix(size);
  }
  SetAllData(std::move(chunks));
}

// A chunk that is missing from the store reads as empty. Read without it, what is left of the text
// could pass for other data, even for none at all.
platform::StoreResult<std::string> StringContainerToDictionaryProviderFormatter::PullData() const {
  const auto damaged = [this](std::string reason) {
    return platform::StoreFailure::Damaged(std::move(reason), JoinChunks());
  };
  // With n chunks, n numbers that are all below n and never repeat must be exactly 0 to n - 1. Of
  // three chunks numbered 0, 1 and 3, the last is refused because 3 is not below 3.
  std::vector<bool> numbered(GetAllData().size());
  for (const auto& [key, chunk] : GetAllData()) {
    const std::optional<std::size_t> number = ChunkNumber(key);
    if (!number) {
      return damaged("The stored key '" + key + "' has no chunk number.");
    }
    if (*number >= numbered.size() || numbered[*number]) {
      return damaged("The stored chunks are not numbered from 0 without a gap.");
    }
    if (chunk.empty()) {
      return damaged("The stored chunk '" + key + "' is missing or holds no text.");
    }
    numbered[*number] = true;
  }
  return JoinChunks();
}

bool StringContainerToDictionaryProviderFormatter::IsOwnKey(const std::string& dataIdentifier,
                                                            std::string_view key) const {
  return ChunkNumber(key, dataIdentifier).has_value();
}

std::optional<std::vector<std::string>> StringContainerToDictionaryProviderFormatter::FindKeys(
    const std::string& dataIdentifier, const StoredKeys& storedKeys) const {
  std::vector<std::string> found = storedKeys(ChunkKeyPrefix(dataIdentifier));
  std::vector<std::string> keys;
  for (std::size_t number = 0; number < found.size(); ++number) {
    keys.push_back(ChunkKey(dataIdentifier, number));
  }
  // Sorted as text, "chunk_a_10" comes before "chunk_a_2", so copies are compared and `keys` keeps
  // the order of the numbers. Comparing whole keys also refuses "chunk_a_01" in place of
  // "chunk_a_1". No stored key gives an empty list, not nullopt.
  std::ranges::sort(found);
  std::vector<std::string> sorted = keys;
  std::ranges::sort(sorted);
  return found == sorted ? std::optional(keys) : std::nullopt;
}

std::string StringContainerToDictionaryProviderFormatter::JoinChunks() const {
  // An empty optional sorts before any number, so chunks without a number come first; a multimap
  // also keeps chunks that share a number.
  std::multimap<std::optional<std::size_t>, std::string_view> chunks;
  for (const auto& [key, chunk] : GetAllData()) {
    chunks.emplace(ChunkNumber(key), chunk);
  }
  std::string data;
  for (const auto& [number, chunk] : chunks) {
    data += chunk;
  }
  return data;
}

}  // namespace gb::Vorlen::Data
