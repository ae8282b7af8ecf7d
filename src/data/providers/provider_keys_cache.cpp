/*
 * Keeps a stored list, one per profile, of the plain keys that make up the provider's data. The
 * current profile's list is read on first use, changed in memory as keys come and go, and written
 * by `SetKeys`. Reading compares the list with the stored rows and, where they disagree, asks the
 * formatter to find the keys among the rows. `isKeysDirty_` marks a list that has to be written,
 * and `isDamaged_` one whose keys could not be determined.
 */
#include "data/providers/provider_keys_cache.h"

#include <algorithm>

#include "base/text.h"
#include "data/providers/dictionary_data_provider.h"
#include "framework/logging/log.h"
#include "framework/types/type_builder.h"

namespace gb::Vorlen::Data {
namespace {

constexpr const char* kMetadataKeyPrefix = "dict_formatter_meta_";
constexpr char kSeparator = ';';

using KeyList = std::vector<std::string>;

bool AddUnique(std::vector<std::string>& keys, const std::string& key) {
  const bool isNew = std::ranges::find(keys, key) == keys.end();
  if (isNew) {
    keys.push_back(key);
  }
  return isNew;
}

std::string Joined(const KeyList& keys) {
  // The length is given because a single character has no terminating zero.
  return Join(keys, {&kSeparator, 1});
}

/// Whether a plain key of that profile can be a row of the provider's data.
bool IsPlainRowKey(const IDataProvider& provider, const std::string& profileIdentifier,
                   std::string_view key) {
  // In the default profile, a key with the profile separator is another profile's row.
  if (key.empty() || key.find(kSeparator) != key.npos ||
      (profileIdentifier.empty() &&
       key.find(DictionaryDataProvider::kProfileStringSeparator) != key.npos) ||
      key == ProviderKeysCache::ListKey(provider.DataIdentifier())) {
    // A key with ";" would fall apart when the list is read back: "a;b" would return as "a" and
    // "b". The list's own row is no data either.
    return false;
  }
  const auto* formatter = Cast<DictionaryProviderFormatter>(provider.FormatterObject().Ref());
  return formatter == nullptr || formatter->IsOwnKey(provider.DataIdentifier(), key);
}

}  // namespace

void ProviderKeysCache::AddNewKey(const std::string& key) {
  // The first `LoadedKeys` call may set the flag itself. The right side is evaluated first, so
  // `|=` keeps that result.
  isKeysDirty_ |= AddUnique(LoadedKeys(), key);
}

void ProviderKeysCache::RemoveExistingKey(const std::string& key) {
  isKeysDirty_ |= std::erase(LoadedKeys(), key) > 0;
  // `LoadedKeys` has filled `keys_` above. The list row goes together with the last key, because
  // `DeleteAll` does not call `SetKeys` afterwards.
  if (keys_->empty()) {
    store_.DeleteKey(GetProfileMetadataKey(provider_.ProfileIdentifier()));
  }
}

// Unlike `RemoveExistingKey`, this leaves the list row alone even when no key remains; the
// `SetKeys` call that follows deals with it.
void ProviderKeysCache::RemoveUnusedKeys(const std::vector<std::string>& keysToRemove) {
  for (const std::string& key : keysToRemove) {
    isKeysDirty_ |= std::erase(LoadedKeys(), key) > 0;
  }
}

// Only a write that decides what the data is reaches a damaged list, which then names what it
// wrote.
void ProviderKeysCache::SetKeys() {
  if (!std::exchange(isKeysDirty_, false) && !IsDamaged()) {
    return;
  }
  isDamaged_ = false;
  const std::string listKey = GetProfileMetadataKey(provider_.ProfileIdentifier());
  // No keys means no row: a list row without text would be read as a sign of lost data.
  if (Keys().empty()) {
    store_.DeleteKey(listKey);
  } else {
    store_.SetString(listKey, Joined(Keys()));
  }
}

std::string ProviderKeysCache::ListKey(const std::string& dataIdentifier) {
  return kMetadataKeyPrefix + dataIdentifier;
}

bool ProviderKeysCache::IsRowKey(const IDataProvider& provider, std::string_view storeKey) {
  const std::string prefix =
      DictionaryDataProvider::CreateProfileString("", provider.ProfileIdentifier());
  // For profile "p1", "p1#gold" is judged as "gold", and a bare "gold" fails on the prefix. In the
  // default profile the prefix is empty, and `IsPlainRowKey` turns "p1#gold" away because of its
  // "#".
  return storeKey.starts_with(prefix) &&
         IsPlainRowKey(provider, provider.ProfileIdentifier(), storeKey.substr(prefix.size()));
}

std::string ProviderKeysCache::GetProfileMetadataKey(const std::string& profileIdentifier) const {
  return DictionaryDataProvider::CreateProfileString(ListKey(provider_.DataIdentifier()),
                                                     profileIdentifier);
}

bool ProviderKeysCache::ProfileMetadataKeyExists(const std::string& profileIdentifier) {
  return !store_.GetString(GetProfileMetadataKey(profileIdentifier)).empty();
}

void ProviderKeysCache::DeleteProfileKeys(const std::string& profileIdentifier) {
  for (const std::string& key : LoadProfileKeys(profileIdentifier).value_or(KeyList{})) {
    store_.DeleteKey(DictionaryDataProvider::CreateProfileString(key, profileIdentifier));
  }
  store_.DeleteKey(GetProfileMetadataKey(profileIdentifier));
  // The next save then lists exactly the keys that it writes again.
  if (profileIdentifier == provider_.ProfileIdentifier()) {
    keys_.reset();
  }
}

// Reads the store once and keeps the result until `DeleteProfileKeys` drops it. Unknown keys give
// an empty list with `isDamaged_` set, so callers can still add to it.
std::vector<std::string>& ProviderKeysCache::LoadedKeys() {
  if (!keys_) {
    const std::string& profileIdentifier = provider_.ProfileIdentifier();
    const FoundKeys stored = LoadProfileKeys(profileIdentifier);
    isDamaged_ = !stored;
    keys_ = stored.value_or(KeyList{});
    // A rebuilt list is stored with the next save.
    isKeysDirty_ = !keys_->empty() &&
                   store_.GetString(GetProfileMetadataKey(profileIdentifier)) != Joined(*keys_);
  }
  return *keys_;
}

ProviderKeysCache::FoundKeys ProviderKeysCache::LoadProfileKeys(
    const std::string& profileIdentifier) {
  const std::string listKey = GetProfileMetadataKey(profileIdentifier);
  if (const auto list = store_.GetString(listKey); !list.empty()) {
    KeyList keys;
    for (const std::string& key : Split(list, kSeparator)) {
      // A stored "a;b;a" becomes "a;b". If that list is accepted, it differs from the stored text,
      // and `LoadedKeys` marks it to be written.
      AddUnique(keys, key);
    }
    if (NamesOnlyStoredRows(keys, profileIdentifier)) {
      return keys;
    }
    // The slip may be the list's alone: the rows that are there tell what the data is.
    const FoundKeys rebuilt = RebuildProfileKeys(profileIdentifier);
    if (!rebuilt || rebuilt->empty()) {
      Log::ErrorFormat(
          "The key list '{0}' names rows that are not there, and the stored rows do not form the "
          "whole of the data.",
          listKey);
      // With nothing to replace it, the list stands as read and does not count as damaged.
      return keys;
    }
    Log::WarningFormat(
        "The key list '{0}' names rows that are not there, and is rebuilt from the stored rows "
        "{1}.",
        listKey, Join(*rebuilt, ", "));
    return rebuilt;
  }
  // A list is stored only while there are keys, so one that is there names data that is lost.
  const bool isUnreadable = store_.HasKey(listKey);
  FoundKeys found = RebuildProfileKeys(profileIdentifier);
  // Finding no keys is normal for new data. With a list row present it becomes null, which
  // `LoadedKeys` records as damage.
  if (found && found->empty() && isUnreadable) {
    found.reset();
  }
  const char* state = isUnreadable ? "holds no text" : "is missing";
  if (!found) {
    Log::ErrorFormat(
        "The key list '{0}' {1}, and the stored rows do not form the whole of the data.", listKey,
        state);
  } else if (!found->empty()) {
    Log::WarningFormat("The key list '{0}' {1}, and is rebuilt from the stored rows {2}.", listKey,
                       state, Join(*found, ", "));
  }
  return found;
}

bool ProviderKeysCache::NamesOnlyStoredRows(const KeyList& keys,
                                            const std::string& profileIdentifier) {
  return std::ranges::all_of(keys, [&](const std::string& key) {
    // A row that exists is not enough: the key must also be one that this data can own.
    return IsPlainRowKey(provider_, profileIdentifier, key) &&
           store_.HasKey(DictionaryDataProvider::CreateProfileString(key, profileIdentifier));
  });
}

ProviderKeysCache::FoundKeys ProviderKeysCache::RebuildProfileKeys(
    const std::string& profileIdentifier) {
  const auto* formatter = Cast<DictionaryProviderFormatter>(provider_.FormatterObject().Ref());
  if (formatter == nullptr) {
    // Empty rather than null, since having no formatter to ask is no sign of damage.
    return KeyList{};
  }
  const std::size_t prefixLength =
      DictionaryDataProvider::CreateProfileString("", profileIdentifier).size();
  // Lets the formatter search with plain keys: for profile "p1", the prefix "item" looks for
  // "p1#item", and a found "p1#item2" is handed back as "item2".
  const auto storedKeys = [&](const std::string& prefix) {
    KeyList keys = store_.KeysStartingWith(
        DictionaryDataProvider::CreateProfileString(prefix, profileIdentifier));
    for (std::string& key : keys) {
      key.erase(0, prefixLength);
    }
    return keys;
  };
  return formatter->FindKeys(provider_.DataIdentifier(), storedKeys);
}

}  // namespace gb::Vorlen::Data
