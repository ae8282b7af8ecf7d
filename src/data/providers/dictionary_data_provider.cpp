/*
 * Moves texts between a formatter, which uses plain keys, and a key-value store, whose keys carry
 * the profile prefix. Loading asks the subclass for the plain keys, reads their texts and hands
 * them to the formatter in one go. A full save writes the formatter's texts, deletes the keys that
 * have left it, and then persists. The formatter has to be set before a load or save, since
 * `Formatter()` dereferences the pointer kept by `SetFormatterObject`.
 */
#include "data/providers/dictionary_data_provider.h"

#include <algorithm>

#include "framework/core/exceptions.h"
#include "framework/logging/log.h"
#include "framework/types/type_builder.h"

namespace gb::Vorlen::Data {

std::string DictionaryDataProvider::CreateProfileString(std::string_view key,
                                                        std::string_view profileIdentifier) {
  // Key "gold" under profile "p1" gives "p1#gold"; under the empty identifier it stays "gold".
  std::string storeKey(profileIdentifier);
  if (!storeKey.empty()) {
    storeKey += kProfileStringSeparator;
  }
  return storeKey.append(key);
}

std::string DictionaryDataProvider::CreateProfileString(std::string_view key) const {
  return CreateProfileString(key, ProfileIdentifier());
}

std::string DictionaryDataProvider::StripProfileString(std::string_view storeKey) const {
  const std::size_t prefixLength = CreateProfileString("").size();
  // For profile "p1" the prefix has 3 characters, so "p1#gold" gives "gold". The `min` gives an
  // empty text for a shorter key, where `substr` would throw.
  return std::string(storeKey.substr(std::min(prefixLength, storeKey.size())));
}

void DictionaryDataProvider::SetFormatterObject(const Any& formatter) {
  formatter_ = Cast<DictionaryProviderFormatter>(formatter.Ref());
  formatterObject_ = formatter_ != nullptr ? formatter : Any{};
  if (formatter_ == nullptr) {
    Exceptions::Throw(std::invalid_argument(
        "Invalid formatter type. Formatter has to implement IDictionaryProviderFormatter "
        "interface"));
  }
}

void DictionaryDataProvider::Initialize(bool /*readOnly*/, ResultCallback callback) {
  Log::InfoFormat("Initialize Dictionary Data Provider with identifier '{0}' and profile '{1}'",
                  DataIdentifier(), ProfileIdentifier());
  isInitialized_ = true;
  CallIfSet(callback, true);
}

platform::StoreResult<> DictionaryDataProvider::LoadAll() {
  const std::optional<std::vector<std::string>> keys = GetAllDataKeys();
  if (!keys) {
    return platform::StoreFailure::Damaged("The keys of the stored data are unknown.");
  }
  TextMap data;
  for (const std::string& key : *keys) {
    data.Set(key, GetString(CreateProfileString(key)));
  }
  // Keys that the formatter held but the store did not list are queued for removal by this call,
  // and the next full save deletes them.
  Formatter().SetAllData(std::move(data));
  return {};
}

void DictionaryDataProvider::Load(const std::string& key) {
  // An empty entry would be written by the next save, and be unreadable at the next start.
  std::string text = GetString(CreateProfileString(key));
  if (text.empty()) {
    Formatter().DeleteKey(key);
  } else {
    Formatter().SetData(key, std::move(text));
  }
}

void DictionaryDataProvider::SaveAll(ResultCallback callback) {
  SetAllData();
  PersistAll(std::move(callback));
}

void DictionaryDataProvider::SaveProperties(const std::vector<std::string>& keys,
                                            ResultCallback callback) {
  SetSelectedData(keys);
  std::vector<std::string> storeKeys;
  storeKeys.reserve(keys.size());
  for (const std::string& key : keys) {
    storeKeys.push_back(CreateProfileString(key));
  }
  PersistSelectedKeys(storeKeys, std::move(callback));
}

void DictionaryDataProvider::DeleteAll(ResultCallback callback) {
  // The loop needs its own copy of the keys, because `DeleteProfileKey` can shrink the list that
  // the subclass keeps.
  for (const std::string& key : GetAllDataKeys().value_or(std::vector<std::string>{})) {
    DeleteProfileKey(key);
  }
  PersistAll(std::move(callback));
}

void DictionaryDataProvider::ForgetAll(ResultCallback callback) {
  Formatter().SetAllData({});
  // Replacing the data with nothing has just queued the held keys for removal. The queue is
  // dropped here, or the next full save would delete their rows.
  Formatter().TakeKeysToRemove();
  ForgetAllDataKeys();
  PersistAll(std::move(callback));
}

void DictionaryDataProvider::SetProfileString(const std::string& key, const std::string& value) {
  SetString(CreateProfileString(key), value);
}

void DictionaryDataProvider::DeleteProfileKey(const std::string& key) {
  DeleteKey(CreateProfileString(key));
}

void DictionaryDataProvider::PersistSelectedKeys(const std::vector<std::string>& /*storeKeys*/,
                                                 ResultCallback callback) {
  PersistAll(std::move(callback));
}

void DictionaryDataProvider::SetAllData() {
  for (const auto& [key, value] : Formatter().GetAllData()) {
    SetProfileString(key, value);
  }
  // Taking the queue also empties it. A key that was set again has left the queue in the
  // formatter's `SetData`, so this loop does not delete a row written just above.
  for (const std::string& key : Formatter().TakeKeysToRemove()) {
    DeleteProfileKey(key);
  }
}

void DictionaryDataProvider::SetSelectedData(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    // A key that the formatter no longer holds is skipped; its row waits for a full save, which
    // works through the removal queue.
    if (const std::string* value = Formatter().GetData(key)) {
      SetProfileString(key, *value);
    }
  }
}

}  // namespace gb::Vorlen::Data
