/*
 * Stores each property as a text of its own under the property's key. Loading has the provider
 * fill the formatter and then reads the texts from there; saving puts the texts into the formatter
 * before the provider is told to store them. Writes go through Write, which serializes first and
 * stores only if all entries succeeded. `keyWrites_` holds the number of the latest write or
 * deletion of a key, so that writes finishing out of order keep the newest value.
 */
#include "data/containers/dictionary_data_container.h"

#include <algorithm>

#include "framework/core/exceptions.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::Data {

bool DictionaryDataContainer::AdoptFormatter(const Any& formatter, const std::string& typeName) {
  formatter_ = Unbox<DictionaryContainerFormatter>(formatter);
  if (!formatter_) {
    Exceptions::Throw(std::runtime_error(
        fmt::format("Invalid Formatter type '{0}'. Formatter is required to implement "
                    "IDictionaryFormatter interface. Possible invalid remote config manipulation.",
                    typeName)));
  }
  return formatter_ != nullptr;
}

LoadedData DictionaryDataContainer::TryLoadAll() {
  LoadedData loaded;
  if (const auto keys = Provider()->LoadAll(); !keys) {
    loaded.unreadable = keys.GetError();
    return loaded;
  }
  for (const auto& [key, text] : formatter_->GetAllData()) {
    if (text.empty()) {
      // A row without text is noted only if no failure is noted yet, while an unreadable text
      // below replaces an earlier failure, because it can be dumped. With "a" empty, "b" damaged
      // and "c" sound, the result holds the record of "c" and the failure of "b".
      loaded.unreadable = loaded.unreadable.value_or(
          StoreFailure::Damaged("The stored row '" + key + "' is missing or holds no text."));
      continue;
    }
    try {
      loaded.records.Add(key, DeserializeRecord(text));
      loaded.inOtherForm |= FormOfText(text) != Provider()->Format();
    } catch (const std::exception& exception) {
      loaded.unreadable = StoreFailure::Damaged(exception.what(), text);
    }
  }
  return loaded;
}

PropertyRecord DictionaryDataContainer::TryLoad(const std::string& key) {
  Provider()->Load(key);
  const std::string text = StoredText(key);
  try {
    return text.empty() ? nullptr : DeserializeRecord(text);
  } catch (const std::exception& exception) {
    SignalSerialziationError(StoreFailure::Damaged(exception.what(), text));
    return nullptr;
  }
}

std::string DictionaryDataContainer::StoredText(const std::string& key) const {
  const std::string* text = formatter_->GetData(key);
  return text != nullptr ? *text : "";
}

void DictionaryDataContainer::SaveAll(PropertyDataMap data, bool synchronous,
                                      SaveCallback callback) {
  Write(data, synchronous, callback, [this, callback](WriteNumber write, TextMap texts) {
    formatter_->SetAllData(std::move(texts));
    Provider()->SaveAll(StoreWhole(write, callback));
  });
}

void DictionaryDataContainer::SaveProperties(PropertyDataMap data, bool synchronous,
                                             SaveCallback callback) {
  const auto store = [this, keys = data.Keys(), callback](WriteNumber write, TextMap texts) {
    for (const std::string& key : keys) {
      // An older write that finishes late must not lower the number. If writes 2, 3 and 4 of one
      // key finish in the order 4, 2, 3, the number stays 4, and write 3 still sees that its text
      // is out of date.
      keyWrites_[key] = std::max(keyWrites_[key], write);
    }
    formatter_->SetSelectedData(texts);
    Provider()->SaveProperties(keys, ToProviderCallback(callback));
  };
  Write(data, synchronous, callback, store);
}

void DictionaryDataContainer::SaveProperty(const PropertyRecord& record, bool synchronous,
                                           SaveCallback callback) {
  const auto reword = [callback = std::move(callback)](bool success, const std::string& error) {
    // Only the provider's general message is replaced; a serialization error passes through as it
    // is.
    CallIfSet(callback, success,
              error == kProviderSaveError ? "Data provider failed to save property." : error);
  };
  DataContainer::SaveProperty(record, synchronous, reword);
}

void DictionaryDataContainer::DeleteProperties(const std::vector<std::string>& keys,
                                               bool /*synchronous*/, ResultCallback callback) {
  // The keys are checked before any is touched, so one missing key leaves the others in place.
  if (!std::ranges::all_of(keys, [this](const auto& key) { return formatter_->GetData(key); })) {
    CallIfSet(callback, false);
    return;
  }
  // The number is newer than that of any pending write, which makes KeepNewerTexts leave the
  // deleted keys out when such a write finishes. Nothing is serialized here, so the deletion takes
  // effect in the formatter at once.
  const WriteNumber write = BeginWrite();
  for (const std::string& key : keys) {
    keyWrites_[key] = write;
    formatter_->DeleteKey(key);
  }
  Provider()->SaveAll(std::move(callback));
}

void DictionaryDataContainer::Write(const PropertyDataMap& data, bool synchronous,
                                    SaveCallback callback, Store store) {
  const WriteNumber write = BeginWrite();
  const auto texts = std::make_shared<TextMap>();
  const auto serialize = [=, this](const PropertyDataMap::Entry& entry, ResultCallback next) {
    TrySerialize(*entry.second, synchronous,
                 [texts, callback, key = entry.first, next](bool serialized, std::string text) {
                   if (serialized) {
                     texts->Add(key, std::move(text));
                   } else {
                     Log::ErrorFormat("Unable to serialize property '{0}'. Data save will fail.",
                                      key);
                     // The caller is answered here, and next(false) ends the sequence. The final
                     // step then does nothing, so there is no second answer and no partial set of
                     // texts is stored.
                     CallIfSet(callback, false, text);
                   }
                   next(serialized);
                 });
  };
  ForEachInSequence(std::vector(data.begin(), data.end()), serialize, [=, this](bool serialized) {
    if (serialized && !AnswerIfOvertaken(write, callback)) {
      KeepNewerTexts(write, *texts);
      store(write, std::move(*texts));
    }
  });
}

void DictionaryDataContainer::KeepNewerTexts(WriteNumber write, TextMap& texts) const {
  // Suppose write 3 saves all of "a" and "b", and before it finishes write 4 saves "a" and "c" and
  // deletion 5 removes "b". Write 3 then takes the formatter's text for "a", gains "c", which
  // replacing everything would otherwise lose, and drops "b", for which the formatter holds no
  // text.
  for (const auto& [key, keyWrite] : keyWrites_) {
    if (keyWrite <= write) {
      continue;
    }
    if (const std::string* newer = formatter_->GetData(key)) {
      texts.Set(key, *newer);
    } else {
      texts.Remove(key);
    }
  }
}

}  // namespace gb::Vorlen::Data
