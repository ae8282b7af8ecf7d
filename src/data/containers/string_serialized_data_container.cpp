/*
 * Keeps a container's records in a map and stores them as one text. A load pulls that text through
 * the formatter and parses it into the cache; single reads, partial saves and deletions work on
 * the cache and fill it first. A save changes the cache, serializes the whole of it, pushes the
 * text to the formatter and then lets the provider save.
 */
#include "data/containers/string_serialized_data_container.h"

#include <algorithm>

#include "data/providers/dictionary_data_provider.h"
#include "framework/core/exceptions.h"
#include "framework/logging/log.h"
#include "platform/device/device.h"

namespace gb::Vorlen::Data {

bool StringSerializedDataContainer::AdoptFormatter(const Any& formatter,
                                                   const std::string& typeName) {
  formatter_ = Unbox<StringContainerToDictionaryProviderFormatter>(formatter);
  if (!formatter_) {
    Exceptions::Throw(std::runtime_error(fmt::format(
        "Invalid Formatter type '{0}'. Possible invalid config manipulation.", typeName)));
  }
  return formatter_ != nullptr;
}

LoadedData StringSerializedDataContainer::TryLoadAll() {
  cache_.Clear();
  // The provider loads before the formatter is asked for the text. An error at either step is
  // returned as unreadable and leaves the cache empty.
  if (const auto keys = Provider()->LoadAll(); !keys) {
    return {.unreadable = keys.GetError()};
  }
  const auto text = formatter_->PullData();
  if (!text) {
    return {.unreadable = text.GetError()};
  }
  try {
    // No text at all counts as an empty container, not as damage.
    if (text->empty()) {
      return {cache_};
    }
    cache_ = DeserializeMap(*text);
    return {.records = cache_, .inOtherForm = FormOfText(*text) != Provider()->Format()};
  } catch (const std::exception& exception) {
    // A failed parse leaves nothing in the cache, so the next FillCache reads the store again
    // instead of trusting half a result.
    cache_.Clear();
    return {.unreadable = StoreFailure::Damaged(exception.what(), *text)};
  }
}

PropertyRecord StringSerializedDataContainer::TryLoad(const std::string& key) {
  const PropertyRecord* record = FillCache() ? cache_.Find(key) : nullptr;
  return record != nullptr ? *record : nullptr;
}

std::string StringSerializedDataContainer::StoredText(const std::string& /*key*/) const {
  return formatter_->JoinChunks();
}

bool StringSerializedDataContainer::HasReadableEarlierCopy() const {
  const auto* provider = dynamic_cast<const DictionaryDataProvider*>(Provider().get());
  const TextMap& chunks = formatter_->GetAllData();
  if (provider == nullptr || chunks.size() != 1) {
    return false;
  }
  const std::string storeKey = provider->CreateProfileString(chunks.begin()->first);
  return std::ranges::any_of(platform::Prefs().EarlierTexts(storeKey), [](const auto& text) {
    try {
      return !DeserializeMap(text).empty();
    } catch (const std::exception&) {
      return false;
    }
  });
}

bool StringSerializedDataContainer::FillCache() {
  // An empty cache can mean not loaded or loaded without records, so an empty store is read again
  // at each call.
  if (!cache_.empty()) {
    return true;
  }
  const LoadedData loaded = TryLoadAll();
  if (loaded.unreadable) {
    SignalSerialziationError(*loaded.unreadable);
  }
  return !loaded.unreadable;
}

void StringSerializedDataContainer::SaveAll(PropertyDataMap data, bool synchronous,
                                            SaveCallback callback) {
  // Replaced at once, so that a write which overtakes this one includes all it had.
  cache_ = std::move(data);
  SaveCache(synchronous, std::move(callback));
}

void StringSerializedDataContainer::SaveProperties(PropertyDataMap data, bool synchronous,
                                                   SaveCallback callback) {
  // Without the stored records in the cache, the save below would replace the whole text with just
  // the given ones.
  if (!FillCache()) {
    CallIfSet(callback, false, "The stored data is unreadable.");
    return;
  }
  for (const auto& [key, record] : data) {
    cache_.Set(key, record);
  }
  SaveCache(synchronous, std::move(callback));
}

void StringSerializedDataContainer::DeleteProperties(const std::vector<std::string>& keys,
                                                     bool synchronous, ResultCallback callback) {
  const auto isStored = [this](const std::string& key) { return cache_.Contains(key); };
  // FillCache comes first because the check reads the cache. All keys are checked before one is
  // removed: deleting a and b when just a is stored answers false and keeps a.
  if (!FillCache() || !std::ranges::all_of(keys, isStored)) {
    CallIfSet(callback, false);
    return;
  }
  for (const std::string& key : keys) {
    cache_.Remove(key);
  }
  SaveCache(synchronous, DropError(std::move(callback)));
}

void StringSerializedDataContainer::ForgetData() {
  cache_.Clear();
  formatter_->SetAllData({});
}

void StringSerializedDataContainer::SaveCache(bool synchronous, SaveCallback callback) {
  // The write number is drawn when the save is requested, not when its text is ready, so an older
  // text that finishes late can be recognized as overtaken and dropped.
  const auto store = [this, write = BeginWrite(), callback](bool serialized, std::string text) {
    if (!serialized) {
      Log::Error("Unable to serialize data.");
      CallIfSet(callback, false, text);
    } else if (!AnswerIfOvertaken(write, callback)) {
      formatter_->PushData(text, Provider()->DataIdentifier());
      Provider()->SaveAll(StoreWhole(write, callback));
    }
  };
  TrySerialize(cache_, synchronous, store);
}

}  // namespace gb::Vorlen::Data
