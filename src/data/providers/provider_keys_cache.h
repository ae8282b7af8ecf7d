#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb::Vorlen::Data {

class IDataProvider;

/// The store under a key list. It takes store keys as they are, and keeps no list itself.
class IProviderKeysCacheDataProvider {
 public:
  virtual ~IProviderKeysCacheDataProvider() = default;
  /// Empty when the key is not stored, or holds no text.
  virtual std::string GetString(const std::string& storeKey) = 0;
  virtual void SetString(const std::string& storeKey, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& storeKey) = 0;
  /// Whether anything is stored under the key.
  virtual bool HasKey(const std::string& storeKey) = 0;
  /// The stored keys that begin with the prefix.
  virtual std::vector<std::string> KeysStartingWith(const std::string& prefix) = 0;
};

/// The list of a provider's plain keys, for a store that cannot list its own. It is kept in that
/// store, joined with ";" (which no key may hold), read once, and written only when it has changed.
///
/// A list that is gone, holds no text, or names a row that is not there or not the data's, is
/// rebuilt from the rows that the provider's formatter recognizes as its own, when they form the
/// whole of its data. One that is gone or holds no text and cannot be rebuilt is damaged: the keys
/// of the data are unknown until a list is written again. One that names missing rows and cannot
/// be rebuilt stands as it is, and its data reads as a missing row makes it read.
class ProviderKeysCache {
 public:
  ProviderKeysCache(const IDataProvider& provider, IProviderKeysCacheDataProvider& store)
      : provider_(provider), store_(store) {}

  /// Empty while the list is damaged.
  const std::vector<std::string>& Keys() { return LoadedKeys(); }
  /// The keys of the current profile's data are unknown.
  bool IsDamaged() {
    LoadedKeys();
    return isDamaged_;
  }
  void AddNewKey(const std::string& key);
  /// Removing the last key deletes the stored list at once.
  void RemoveExistingKey(const std::string& key);
  void RemoveUnusedKeys(const std::vector<std::string>& keysToRemove);
  /// Writes the list if it has changed or is damaged.
  void SetKeys();

  /// The plain key of the row that lists the keys of that data.
  static std::string ListKey(const std::string& dataIdentifier);
  /// Whether a store key can be a row of the provider's data, for its profile: a key of the
  /// default profile holds no "#", none holds the list's separator, the list's own row is none, and
  /// the formatter takes the plain key for one of the data's.
  static bool IsRowKey(const IDataProvider& provider, std::string_view storeKey);
  std::string GetProfileMetadataKey(const std::string& profileIdentifier) const;
  bool ProfileMetadataKeyExists(const std::string& profileIdentifier);
  /// Deletes the profile's values and its list.
  void DeleteProfileKeys(const std::string& profileIdentifier);

 private:
  /// Null when the list is damaged.
  using FoundKeys = std::optional<std::vector<std::string>>;

  /// Whether the stored list may stand: every key it names is a stored row of the data.
  bool NamesOnlyStoredRows(const std::vector<std::string>& keys,
                           const std::string& profileIdentifier);

  std::vector<std::string>& LoadedKeys();
  FoundKeys LoadProfileKeys(const std::string& profileIdentifier);
  FoundKeys RebuildProfileKeys(const std::string& profileIdentifier);

  const IDataProvider& provider_;
  IProviderKeysCacheDataProvider& store_;
  std::optional<std::vector<std::string>> keys_;
  bool isKeysDirty_ = false;
  bool isDamaged_ = false;
};

}  // namespace gb::Vorlen::Data
