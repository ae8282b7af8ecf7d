/*
 * Ties a container to its provider and holds what the kinds of container share: setting up,
 * reading stored texts, ordering writes, dumping unreadable data and passing on conflicts.
 * Container and provider exchange texts through one formatter object, which SetupProvider gives to
 * the provider and then has the container adopt. A write takes a number from BeginWrite before it
 * is serialized, and a write of all the data records its own in StoreWhole. AnswerIfOvertaken
 * compares the two once the texts are ready, so that an old write cannot undo a newer clear.
 */
#include "data/containers/data_container.h"

#include <filesystem>

#include "base/clock.h"
#include "base/files.h"
#include "data/containers/data_container_utility.h"
#include "framework/core/exceptions.h"
#include "framework/logging/log.h"
#include "framework/serialization/binary_serializer.h"
#include "framework/serialization/json.h"
#include "framework/types/reflection_utility.h"
#include "platform/device/device.h"

namespace gb::Vorlen::Data {
namespace {

// Both forms alike: a byte order mark in front, as an editor may write, is read past, and a text
// that goes on after its end is refused, as the binary form refuses a stream that does.
template <class T>
std::shared_ptr<T> Deserialize(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  std::shared_ptr<T> result;
  if (FormOfText(text) == SerializationFormat::Binary) {
    result = BinarySerializer::DeserializeFromString<std::shared_ptr<T>>(text);
  } else {
    Json::Limits limits = Json::kOwnFiles;
    limits.refuseTextAfterEnd = true;
    result = Json::DeserializeFromString<std::shared_ptr<T>>(text, limits);
  }
  // A text can be well formed and still stand for null. Throwing here lets DeserializeMap use the
  // pointer without a test, and gives callers one way to learn of damage.
  if (!result) {
    throw std::runtime_error("The stored data holds no object.");
  }
  return result;
}

/// A dump of that kind of container that holds exactly `data`, or empty.
std::string FindDump(const std::string& folder, const std::string& className,
                     const std::string& data) {
  // With the error code, a folder that does not exist yet gives an empty range, and so no dump.
  // Sizes are compared first, so that only files of the right length are read.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(className + "_") || !entry.is_regular_file(error) ||
        entry.file_size(error) != data.size()) {
      continue;
    }
    if (const Result<std::string> dumped = ReadFile(entry.path().string());
        dumped && *dumped == data) {
      return entry.path().string();
    }
  }
  return {};
}

void RequireValue(const PropertyRecord& record) {
  if (!record || !record->property) {
    throw std::runtime_error("A stored property has no value of a known type.");
  }
}

}  // namespace

void DataContainer::SetupProvider(const std::string& uniqueDataIdentifier,
                                  const std::string& profileIdentifier,
                                  const DataContainerDefinition& definition) {
  auto provider = ReflectionUtility::CreateInstance<IDataProvider>(definition.providerTypeName);
  if (!provider) {
    Exceptions::Throw(std::runtime_error(
        fmt::format("Could not load provider type '{0}'. Check configuration of Data Containers "
                    "in Data Config to fix the issue.",
                    definition.providerTypeName)));
    return;
  }
  provider->SetDataIdentifier(uniqueDataIdentifier);
  // An empty profile identifier stands for a container whose definition has profile support turned
  // off.
  provider->SetProfileIdentifier(definition.enableProfileSupport ? profileIdentifier : "");
  SetupProvider(std::move(provider), definition.formatterTypeName, definition.serializationFormat);
}

void DataContainer::SetupProvider(std::shared_ptr<IDataProvider> provider,
                                  const std::string& formatterTypeName,
                                  SerializationFormat format) {
  const Type* formatterType = ReflectionUtility::GetTypeIncludingFormerNames(formatterTypeName);
  provider->SetFormat(format);
  provider->SetFormatterObject(formatterType != nullptr ? formatterType->Create() : Any{});
  // The container takes the formatter back from the provider, since both must work on the same
  // object: the provider's loads fill the map that the container reads. `provider_` is set only
  // after the formatter is adopted, so a refused one leaves the container unavailable.
  if (!AdoptFormatter(provider->FormatterObject(), formatterTypeName)) {
    return;
  }
  formatterTypeName_ = formatterTypeName;
  provider_ = std::move(provider);
  provider_->DataUpdateConflict.Subscribe(this, &DataContainer::ProviderOnDataUpdateConflict);
}

void DataContainer::Initialize(bool readOnly, ResultCallback callback) {
  if (!provider_) {
    CallIfSet(callback, false);
    return;
  }
  provider_->Initialize(readOnly, std::move(callback));
}

std::shared_ptr<ISmartProperty> DataContainer::ReadProperty(const std::string& key) {
  if (const PropertyRecord record = provider_ ? TryLoad(key) : nullptr) {
    return record->property;
  }
  Log::Error("Property not found: " + key);
  return nullptr;
}

void DataContainer::SaveProperty(const PropertyRecord& record, bool synchronous,
                                 SaveCallback callback) {
  SaveProperties({{record->key, record}}, synchronous, std::move(callback));
}

void DataContainer::DeleteAll(ResultCallback callback) {
  // The clear takes its number after the writes that are still being serialized, and StoreWhole
  // records it before the provider is called. When those writes finish, they find themselves
  // overtaken and do not put the deleted data back.
  ForgetData();
  provider_->DeleteAll(StoreWhole(BeginWrite(), DropError(std::move(callback))));
}

void DataContainer::ForgetAll(ResultCallback callback) {
  ForgetData();
  provider_->ForgetAll(StoreWhole(BeginWrite(), DropError(std::move(callback))));
}

void DataContainer::ClearProfileData(const std::string& profileIdentifier,
                                     ResultCallback callback) {
  // Pending writes of this container belong to its own profile, so clearing another one must not
  // overtake them.
  if (profileIdentifier == provider_->ProfileIdentifier()) {
    callback = StoreWhole(BeginWrite(), DropError(std::move(callback)));
  }
  provider_->DeleteProfileData(profileIdentifier, std::move(callback));
}

void DataContainer::AbandonPendingWrites() {
  // Uses up a number without storing anything. If writes 4 and 5 are pending, this takes 6 and
  // both are answered with failure once serialized, while a write that begins afterwards gets 7
  // and is stored as usual.
  lastWholeWrite_ = BeginWrite();
  lastWholeWriteFailed_ = true;
}

bool DataContainer::AnswerIfOvertaken(WriteNumber write, const SaveCallback& callback) const {
  // Equal numbers mean that this is the whole write itself, which must not count as overtaken.
  if (write >= lastWholeWrite_) {
    return false;
  }
  ToProviderCallback(callback)(!lastWholeWriteFailed_);
  return true;
}

ResultCallback DataContainer::StoreWhole(WriteNumber write, SaveCallback callback) {
  lastWholeWrite_ = write;
  lastWholeWriteFailed_ = false;
  return Guard(this, [this, write, answer = ToProviderCallback(std::move(callback))](bool success) {
    // The provider may answer after a later whole write has begun. Only the latest one may set the
    // flag, because AnswerIfOvertaken passes its outcome on to the writes before it.
    if (write == lastWholeWrite_) {
      lastWholeWriteFailed_ = !success;
    }
    answer(success);
  });
}

ResultCallback DataContainer::ToProviderCallback(SaveCallback callback) {
  return [callback = std::move(callback)](bool success) {
    CallIfSet(callback, success, success ? "" : kProviderSaveError);
  };
}

SaveCallback DataContainer::DropError(ResultCallback callback) {
  return [callback = std::move(callback)](bool success, const std::string& /*error*/) {
    CallIfSet(callback, success);
  };
}

template <class T>
void DataContainer::TrySerialize(const T& object, bool synchronous, SerializedCallback callback) {
  // Only the binary form can finish later. JSON calls back before this returns even when threads
  // are allowed, so a callback must cope with both. Its text is the result on success and the
  // error on failure.
  const bool onThread = serializeOnThread_ && !synchronous;
  switch (provider_->Format()) {
    case SerializationFormat::Json:
      if (onThread) {
        Log::Warning("Serialization on thread is not supported by JSON serializer.");
      }
      return callback(true, Json::SerializeToString(object));
    case SerializationFormat::Binary:
      if (onThread) {
        return BinarySerializer::SerializeToStringAsync(
            object, Guard(this, [callback = std::move(callback)](NullableString text) {
              callback(text.has_value(), text.value_or("The binary serialization failed."));
            }));
      }
      return callback(true, BinarySerializer::SerializeToString(object));
  }
  callback(false, "The serialization format is out of range.");
}

// The template is defined in this file but called from the derived containers' files, which link
// only against the instances named here. Another `T` needs a line of its own.
template void DataContainer::TrySerialize(const PropertyData&, bool, SerializedCallback);
template void DataContainer::TrySerialize(const PropertyDataMap&, bool, SerializedCallback);

PropertyRecord DataContainer::DeserializeRecord(const std::string& text) {
  PropertyRecord record = Deserialize<PropertyData>(text);
  RequireValue(record);
  return record;
}

PropertyDataMap DataContainer::DeserializeMap(const std::string& text) {
  const auto records = Deserialize<PropertyDataMap>(text);
  // One record without a value makes the whole map unreadable, since no part of it is returned
  // after the throw.
  for (const auto& [key, record] : *records) {
    RequireValue(record);
  }
  return std::move(*records);
}

void DataContainer::SignalSerialziationError(const StoreFailure& unreadable) {
  // A failure that carries no text is neither logged nor dumped here.
  if (!unreadable.unreadableText.empty()) {
    Log::Error(unreadable.message);
    DumpInvalidData(unreadable.unreadableText);
  }
}

// A damaged save is met again at every start; one copy of it is enough, however often that is.
void DataContainer::DumpInvalidData(const std::string& data) {
  const std::string folder =
      platform::Device::Current().Paths().persistentData + "/DataContainerDump";
  if (std::string dumped = FindDump(folder, ClassName(), data); !dumped.empty()) {
    Log::ErrorFormat("The invalid data is dumped at '{0}' already", dumped);
    dumpPath_ = std::move(dumped);
    return;
  }
  const CivilTime now = Clock::LocalNow().ToCivil();
  const std::string path =
      fmt::format("{}/{}_{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.txt", folder, ClassName(), now.year,
                  now.month, now.day, now.hour, now.minute, now.second);
  if (const Result<> written = WriteFile(path, data)) {
    Log::ErrorFormat("Saved invalid data dump at '{0}'", path);
    dumpPath_ = path;
  } else {
    Log::Error("Unable to save data dump. Exception:\n" + written.GetError().message);
  }
}

void DataContainer::ProviderOnDataUpdateConflict(const ProviderConflicts& conflicts,
                                                 const ConflictChoices& choices) {
  // Without a listener no containers are built, and the choices are left unanswered by this
  // container.
  if (!DataConflict.HasSubscribers()) {
    return;
  }
  ContainerConflicts containers;
  for (const auto& [profileIdentifier, pair] : conflicts) {
    // This container stands for its own provider. Wrapping that provider again would run
    // SetupProvider on it, which replaces its formatter, and this container would go on reading
    // and filling the old one. shared_from_this needs the container to be owned by a shared_ptr.
    containers.Add(profileIdentifier, {pair.currentDataProvider == provider_
                                           ? shared_from_this()
                                           : CreateDataContainer(pair.currentDataProvider),
                                       CreateDataContainer(pair.alternativeDataProvider)});
  }
  DataConflict.Raise(containers, choices);
}

std::shared_ptr<DataContainer> DataContainer::CreateDataContainer(
    std::shared_ptr<IDataProvider> provider) const {
  // Both sides of a conflict are read with the same formatter type and format as this container.
  // Null here becomes a null side in the conflict, so listeners have to test for it.
  auto container = DataContainerUtility::CreateDataContainer(formatterTypeName_);
  if (!container) {
    Log::ErrorFormat("Unable to create instance of '{0}'.", ClassName());
    return nullptr;
  }
  container->SetupProvider(std::move(provider), formatterTypeName_, provider_->Format());
  return container;
}

}  // namespace gb::Vorlen::Data
