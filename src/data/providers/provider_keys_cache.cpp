#include "data/providers/provider_keys_cache.h"

#include <algorithm>

#include "base/text.h"
#include "data/providers/dictionary_data_provider.h"

namespace gb::Vorlen::Data {
namespace {

constexpr const char* kMetadataKeyPrefix = "dict_formatter_meta_";
constexpr char kSeparator = ';';

bool AddUnique(std::vector<std::string>& keys, const std::string& key) {
  const bool isNew = std::ranges::find(keys, key) == keys.end();
  if (isNew) {
    keys.push_back(key);
  }
  return isNew;
}

}  // namespace

void ProviderKeysCache::AddNewKey(const std::string& key) {
  isKeysDirty_ |= AddUnique(LoadedKeys(), key);
}

void ProviderKeysCache::RemoveExistingKey(const std::string& key) {
  isKeysDirty_ |= std::erase(LoadedKeys(), key) > 0;
  if (keys_->empty()) {
    store_.DeleteKey(GetProfileMetadataKey(provider_.ProfileIdentifier()));
  }
}

void ProviderKeysCache::RemoveUnusedKeys(const std::vector<std::string>& keysToRemove) {
  for (const std::string& key : keysToRemove) {
    isKeysDirty_ |= std::erase(LoadedKeys(), key) > 0;
  }
}

void ProviderKeysCache::SetKeys() {
  if (!std::exchange(isKeysDirty_, false)) {
    return;
  }
  const std::string listKey = GetProfileMetadataKey(provider_.ProfileIdentifier());
  if (Keys().empty()) {
    store_.DeleteKey(listKey);
  } else {
    store_.SetString(listKey, Join(Keys(), {&kSeparator, 1}));
  }
}

std::string ProviderKeysCache::GetProfileMetadataKey(const std::string& profileIdentifier) const {
  return DictionaryDataProvider::CreateProfileString(
      kMetadataKeyPrefix + provider_.DataIdentifier(), profileIdentifier);
}

bool ProviderKeysCache::ProfileMetadataKeyExists(const std::string& profileIdentifier) {
  return !store_.GetString(GetProfileMetadataKey(profileIdentifier)).empty();
}

void ProviderKeysCache::DeleteProfileKeys(const std::string& profileIdentifier) {
  for (const std::string& key : LoadProfileKeys(profileIdentifier)) {
    store_.DeleteKey(DictionaryDataProvider::CreateProfileString(key, profileIdentifier));
  }
  store_.DeleteKey(GetProfileMetadataKey(profileIdentifier));
  // The next save then lists exactly the keys that it writes again.
  if (profileIdentifier == provider_.ProfileIdentifier()) {
    keys_.reset();
  }
}

std::vector<std::string>& ProviderKeysCache::LoadedKeys() {
  if (!keys_) {
    keys_ = LoadProfileKeys(provider_.ProfileIdentifier());
    isKeysDirty_ = false;
  }
  return *keys_;
}

std::vector<std::string> ProviderKeysCache::LoadProfileKeys(const std::string& profileIdentifier) {
  std::vector<std::string> keys;
  if (const auto list = store_.GetString(GetProfileMetadataKey(profileIdentifier)); !list.empty()) {
    for (const std::string& key : Split(list, kSeparator)) {
      AddUnique(keys, key);
    }
  }
  return keys;
}

}  // namespace gb::Vorlen::Data
