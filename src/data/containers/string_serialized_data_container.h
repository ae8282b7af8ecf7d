#pragma once

#include "data/containers/container_formatters.h"
#include "data/containers/data_container.h"

namespace gb::Vorlen::Data {

/// Stores all its properties as one text, so every write serializes them all.
class StringSerializedDataContainer final : public DataContainer {
 public:
  LoadedData TryLoadAll() override;
  PropertyRecord TryLoad(const std::string& key) override;
  std::string StoredText(const std::string& key) const override;
  /// Only of data held in one chunk: the earlier rows of several are no one copy.
  bool HasReadableEarlierCopy() const override;

  void SaveAll(PropertyDataMap data, bool synchronous, SaveCallback callback) override;
  void SaveProperties(PropertyDataMap data, bool synchronous, SaveCallback callback) override;
  void DeleteProperties(const std::vector<std::string>& keys, bool synchronous,
                        ResultCallback callback) override;

 private:
  const char* ClassName() const override { return "StringSerializedDataContainer"; }
  bool AdoptFormatter(const Any& formatter, const std::string& typeName) override;
  void ForgetData() override;

  /// Loads unless there is something in the cache; false when the stored data is unreadable.
  bool FillCache();
  void SaveCache(bool synchronous, SaveCallback callback);

  std::shared_ptr<StringContainerToDictionaryProviderFormatter> formatter_;
  /// The data as it was last loaded or sent to be saved.
  PropertyDataMap cache_;
};

}  // namespace gb::Vorlen::Data
