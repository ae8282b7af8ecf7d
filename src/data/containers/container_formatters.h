#pragma once

#include <string>
#include <string_view>

#include "data/providers/dictionary_provider_formatter.h"
#include "framework/types/type_builder.h"
#include "platform/database/store_failure.h"

namespace gb::Vorlen::Data {

/// The formatter of a container that stores each property under its own key.
class DictionaryContainerFormatter : public DictionaryProviderFormatter {
 public:
  static constexpr const char* kTypeName = "Vorlen.Data.DictionaryContainerFormatter";

  static void Describe(TypeBuilder<DictionaryContainerFormatter>& type) {
    type.Name(kTypeName, "Data").Bases<DictionaryProviderFormatter>();
  }
};

/// The formatter of a container that is stored as one text: it cuts the text into numbered chunks.
class StringContainerToDictionaryProviderFormatter : public DictionaryProviderFormatter {
 public:
  static constexpr const char* kTypeName =
      "Vorlen.Data.StringContainerToDictionaryProviderFormatter";
  /// In characters.
  static constexpr std::size_t kMaxStringLength = 262139;

  static void Describe(TypeBuilder<StringContainerToDictionaryProviderFormatter>& type) {
    type.Name(kTypeName, "Data").Bases<DictionaryProviderFormatter>();
  }

  static std::string ChunkKey(const std::string& dataIdentifier, std::size_t number);

  void PushData(std::string_view data, const std::string& dataIdentifier);
  /// The text. Damaged unless the chunks are numbered from 0 without a gap, and none is empty; the
  /// failure then holds what chunks there are.
  platform::StoreResult<std::string> PullData() const;
  /// Whatever chunks there are, in the order of their numbers.
  std::string JoinChunks() const;

  /// A chunk of the data: "chunk_", the data identifier, "_" and a number.
  bool IsOwnKey(const std::string& dataIdentifier, std::string_view key) const override;
  /// The chunks of the data, when they are numbered from 0 without a gap.
  std::optional<std::vector<std::string>> FindKeys(const std::string& dataIdentifier,
                                                   const StoredKeys& storedKeys) const override;
};

}  // namespace gb::Vorlen::Data
