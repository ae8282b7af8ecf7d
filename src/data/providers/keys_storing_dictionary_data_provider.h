/*
 * Changes the stored list of plain keys along with the rows, by wrapping the row writes and
 * deletes of the base class. The list lives in a `ProviderKeysCache`, which gets this object both
 * as the provider and as the store. Saves write the rows first and the list last.
 */
#pragma once

#include "data/providers/dictionary_data_provider.h"
#include "data/providers/provider_keys_cache.h"

namespace gb::Vorlen::Data {

/// A provider that keeps the list of its keys in the store, in step with the data.
class KeysStoringDictionaryDataProvider : public DictionaryDataProvider,
                                          private IProviderKeysCacheDataProvider {
 public:
  void IsProfileEmpty(const std::string& profileIdentifier, IsEmptyCallback callback) override {
    // The key list alone decides; the profile's rows are not looked at.
    CallIfSet(callback, true, !providerKeysCache_.ProfileMetadataKeyExists(profileIdentifier));
  }

  void DeleteProfileData(const std::string& profileIdentifier, ResultCallback callback) override {
    providerKeysCache_.DeleteProfileKeys(profileIdentifier);
    CallIfSet(callback, true);
  }

 protected:
  std::optional<std::vector<std::string>> GetAllDataKeys() override {
    if (providerKeysCache_.IsDamaged()) {
      return std::nullopt;
    }
    return providerKeysCache_.Keys();
  }
  void ForgetAllDataKeys() override {
    // `RemoveExistingKey` erases from the list being walked, so the loop needs a copy.
    for (const std::string& key : std::vector(providerKeysCache_.Keys())) {
      providerKeysCache_.RemoveExistingKey(key);
    }
    providerKeysCache_.SetKeys();
  }

  void SetProfileString(const std::string& key, const std::string& value) override {
    providerKeysCache_.AddNewKey(key);
    DictionaryDataProvider::SetProfileString(key, value);
  }

  void DeleteProfileKey(const std::string& key) override {
    providerKeysCache_.RemoveExistingKey(key);
    DictionaryDataProvider::DeleteProfileKey(key);
  }

  void SetAllData() override {
    DictionaryDataProvider::SetAllData();
    providerKeysCache_.SetKeys();
  }

  void SetSelectedData(const std::vector<std::string>& keys) override {
    // The removal queue is only read here, and the rows stay until a full save. Unlisting their
    // keys now keeps the next load from bringing them back.
    providerKeysCache_.RemoveUnusedKeys(Formatter().KeysToRemove());
    DictionaryDataProvider::SetSelectedData(keys);
    providerKeysCache_.SetKeys();
  }

 private:
  ProviderKeysCache providerKeysCache_{*this, *this};
};

}  // namespace gb::Vorlen::Data
