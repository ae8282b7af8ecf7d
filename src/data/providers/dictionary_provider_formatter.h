#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ordered_map.h"

namespace gb::Vorlen::Data {

using TextMap = OrderedMap<std::string, std::string>;

/// The texts on their way between a container and its provider, by key.
class DictionaryProviderFormatter {
 public:
  /// The stored plain keys that begin with a prefix.
  using StoredKeys = std::function<std::vector<std::string>(const std::string& prefix)>;

  virtual ~DictionaryProviderFormatter() = default;

  /// For data whose list of keys is lost: its keys among the stored ones, in the order of the
  /// data; null when the stored ones do not form the whole of it. A formatter whose keys cannot be
  /// told from other rows finds none.
  virtual std::optional<std::vector<std::string>> FindKeys(const std::string& /*dataIdentifier*/,
                                                           const StoredKeys& /*storedKeys*/) const {
    return std::vector<std::string>{};
  }

  /// Whether a stored plain key can be one of the data's. A formatter whose keys cannot be told
  /// from other rows takes any.
  virtual bool IsOwnKey(const std::string& /*dataIdentifier*/, std::string_view /*key*/) const {
    return true;
  }

  /// Keys that have left the data and are still to be deleted from the store.
  const std::vector<std::string>& KeysToRemove() const { return keysToRemove_; }
  std::vector<std::string> TakeKeysToRemove() { return std::exchange(keysToRemove_, {}); }

  const TextMap& GetAllData() const { return cache_; }
  /// Null when the key is not there.
  const std::string* GetData(const std::string& key) const { return cache_.Find(key); }

  void SetAllData(TextMap data) {
    std::erase_if(keysToRemove_, [&](const std::string& key) { return data.Contains(key); });
    for (const auto& [key, value] : cache_) {
      if (!data.Contains(key)) {
        keysToRemove_.push_back(key);
      }
    }
    cache_ = std::move(data);
  }

  void SetSelectedData(const TextMap& data) {
    for (const auto& [key, value] : data) {
      SetData(key, value);
    }
  }

  void SetData(const std::string& key, std::string value) {
    std::erase(keysToRemove_, key);
    cache_.Set(key, std::move(value));
  }

  void DeleteKey(const std::string& key) {
    if (cache_.Remove(key)) {
      keysToRemove_.push_back(key);
    }
  }

 private:
  TextMap cache_;
  std::vector<std::string> keysToRemove_;
};

}  // namespace gb::Vorlen::Data
