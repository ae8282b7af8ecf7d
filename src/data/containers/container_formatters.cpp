#include "data/containers/container_formatters.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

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
    const bool startsCharacter = (text[size] & 0xC0) != 0x80;
    if (startsCharacter && characters-- == 0) {
      break;
    }
  }
  return size;
}

std::optional<int> ChunkNumber(std::string_view key) {
  return ParseNumber<int>(key.substr(key.rfind('_') + 1));
}

}  // namespace

void StringContainerToDictionaryProviderFormatter::PushData(std::string_view data,
                                                            const std::string& dataIdentifier) {
  TextMap chunks;
  while (!data.empty()) {
    const std::size_t size = PrefixSize(data, kMaxStringLength);
    chunks.Add(fmt::format("chunk_{0}_{1}", dataIdentifier, chunks.size()),
               std::string(data.substr(0, size)));
    data.remove_prefix(size);
  }
  SetAllData(std::move(chunks));
}

std::string StringContainerToDictionaryProviderFormatter::PullData() const {
  for (const auto& [key, chunk] : GetAllData()) {
    if (!ChunkNumber(key)) {
      throw std::runtime_error("The stored key '" + key + "' has no chunk number.");
    }
  }
  return JoinChunks();
}

std::string StringContainerToDictionaryProviderFormatter::JoinChunks() const {
  std::multimap<std::optional<int>, std::string_view> chunks;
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
