#pragma once

#include <string>
#include <string_view>

#include "data/providers/dictionary_provider_formatter.h"
#include "framework/types/type_builder.h"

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

  void PushData(std::string_view data, const std::string& dataIdentifier);
  /// The text. Throws when a key has no chunk number.
  std::string PullData() const;
  /// Whatever chunks there are, in the order of their numbers.
  std::string JoinChunks() const;
};

}  // namespace gb::Vorlen::Data
