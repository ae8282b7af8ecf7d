#pragma once

#include <map>

#include "data/containers/container_formatters.h"
#include "data/containers/data_container.h"

namespace gb::Vorlen::Data {

/// Stores each property under its own key.
class DictionaryDataContainer final : public DataContainer {
 public:
  LoadedData TryLoadAll() override;
  PropertyRecord TryLoad(const std::string& key) override;
  std::string StoredText(const std::string& key) const override;

  void SaveAll(PropertyDataMap data, bool synchronous, SaveCallback callback) override;
  void SaveProperties(PropertyDataMap data, bool synchronous, SaveCallback callback) override;
  void SaveProperty(const PropertyRecord& record, bool synchronous, SaveCallback callback) override;
  void DeleteProperties(const std::vector<std::string>& keys, bool synchronous,
                        ResultCallback callback) override;

 private:
  using Store = std::function<void(WriteNumber write, TextMap texts)>;

  const char* ClassName() const override { return "DictionaryDataContainer"; }
  bool AdoptFormatter(const Any& formatter, const std::string& typeName) override;
  void ForgetData() override { formatter_->SetAllData({}); }

  /// Serializes the records and calls `store`, or else answers the callback.
  void Write(const PropertyDataMap& data, bool synchronous, SaveCallback callback, Store store);
  /// Puts what later writes have made of single keys in place of this write's texts.
  void KeepNewerTexts(WriteNumber write, TextMap& texts) const;

  std::shared_ptr<DictionaryContainerFormatter> formatter_;
  /// The latest partial write or deletion of each key.
  std::map<std::string, WriteNumber> keyWrites_;
};

}  // namespace gb::Vorlen::Data
