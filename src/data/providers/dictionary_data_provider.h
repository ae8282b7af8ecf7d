#pragma once

#include <optional>
#include <string_view>

#include "data/providers/data_provider.h"
#include "data/providers/dictionary_provider_formatter.h"

namespace gb::Vorlen::Data {

/// A provider over a store of texts. A plain key is one of the formatter's; its store key has the
/// profile identifier and "#" in front, unless that identifier is empty.
class DictionaryDataProvider : public IDataProvider {
 public:
  static constexpr char kProfileStringSeparator = '#';

  static std::string CreateProfileString(std::string_view key, std::string_view profileIdentifier);
  std::string CreateProfileString(std::string_view key) const;
  /// Cuts off as many characters as the prefix has, without looking at them.
  std::string StripProfileString(std::string_view storeKey) const;

  bool IsInitialized() const override { return isInitialized_; }
  Any FormatterObject() const override { return formatterObject_; }
  void SetFormatterObject(const Any& formatter) override;

  void Initialize(bool readOnly, ResultCallback callback) override;
  void Deinitialize() override { isInitialized_ = false; }

  platform::StoreResult<> LoadAll() override;
  void Load(const std::string& key) override;
  void SaveAll(ResultCallback callback) override;
  void SaveProperties(const std::vector<std::string>& keys, ResultCallback callback) override;
  void DeleteAll(ResultCallback callback) override;
  void ForgetAll(ResultCallback callback) override;

 protected:
  void SetInitialized(bool initialized) { isInitialized_ = initialized; }
  DictionaryProviderFormatter& Formatter() const { return *formatter_; }

  /// The plain keys of the stored data; null when they cannot be known.
  virtual std::optional<std::vector<std::string>> GetAllDataKeys() = 0;
  /// Names none of them any more, for a store that lists its keys.
  virtual void ForgetAllDataKeys() {}
  /// Empty when the key is not stored.
  virtual std::string GetString(const std::string& storeKey) = 0;
  virtual void SetString(const std::string& storeKey, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& storeKey) = 0;
  virtual void SetProfileString(const std::string& key, const std::string& value);
  virtual void DeleteProfileKey(const std::string& key);

  /// Makes every write so far durable.
  virtual void PersistAll(ResultCallback callback) = 0;
  /// For a store that can make some keys durable more cheaply than all.
  virtual void PersistSelectedKeys(const std::vector<std::string>& storeKeys,
                                   ResultCallback callback);

  /// Writes all the formatter's data, and deletes the keys that have left it.
  virtual void SetAllData();
  virtual void SetSelectedData(const std::vector<std::string>& keys);

 private:
  bool isInitialized_ = false;
  Any formatterObject_;
  DictionaryProviderFormatter* formatter_ = nullptr;
};

}  // namespace gb::Vorlen::Data
