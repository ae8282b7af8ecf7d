#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gb::Vorlen::Data {

class IDataProvider;

/// The store under a key list. It takes store keys as they are, and keeps no list itself.
class IProviderKeysCacheDataProvider {
 public:
  virtual ~IProviderKeysCacheDataProvider() = default;
  virtual std::string GetString(const std::string& storeKey) = 0;
  virtual void SetString(const std::string& storeKey, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& storeKey) = 0;
};

/// The list of a provider's plain keys, for a store that cannot list its own. It is kept in that
/// store, joined with ";" (which no key may hold), read once, and written only when it has changed.
class ProviderKeysCache {
 public:
  ProviderKeysCache(const IDataProvider& provider, IProviderKeysCacheDataProvider& store)
      : provider_(provider), store_(store) {}

  const std::vector<std::string>& Keys() { return LoadedKeys(); }
  void AddNewKey(const std::string& key);
  /// Removing the last key deletes the stored list at once.
  void RemoveExistingKey(const std::string& key);
  void RemoveUnusedKeys(const std::vector<std::string>& keysToRemove);
  /// Writes the list if it has changed.
  void SetKeys();

  std::string GetProfileMetadataKey(const std::string& profileIdentifier) const;
  bool ProfileMetadataKeyExists(const std::string& profileIdentifier);
  /// Deletes the profile's values and its list.
  void DeleteProfileKeys(const std::string& profileIdentifier);

 private:
  std::vector<std::string>& LoadedKeys();
  std::vector<std::string> LoadProfileKeys(const std::string& profileIdentifier);

  const IDataProvider& provider_;
  IProviderKeysCacheDataProvider& store_;
  std::optional<std::vector<std::string>> keys_;
  bool isKeysDirty_ = false;
};

}  // namespace gb::Vorlen::Data
