/*
 * Connects one configured data container with the shared set of live properties. Initialization
 * creates the container on first need, starts its provider, loads the records, converts and checks
 * them and hands them to the properties; if the current storage has no data, earlier storages are
 * searched and what they hold is written to the current one. After a successful start, provider
 * updates take the same path through SetProperties. Saves pass RefuseSave first, which reads the
 * state flags that loading, corruption and conflict resolution set, so the order in which those
 * flags change matters.
 */
#include "data/controllers/data_container_controller.h"

#include <algorithm>

#include "base/diagnostics.h"
#include "data/configuration/storage_compatibility.h"
#include "data/containers/data_container_utility.h"
#include "data/properties/smart_property_converter.h"
#include "framework/logging/log.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen::Data {
namespace {

/// Authorizes access to the player's cloud data, so its value is never logged.
constexpr std::string_view kCredentialKey = "DataPointDeviceId";

// Builds the text for the log, with the value of the credential key masked.
std::string DescribeLoad(const std::string& containerKey, const PropertyDataMap& records) {
  std::string text = "SetProperties in container '" + containerKey + "':";
  for (const auto& [key, record] : records) {
    text += fmt::format("\n'{}' : '{}'", key,
                        key == kCredentialKey ? "***" : record->property->ToString());
  }
  return text;
}

/// Leaves the record as it is unless every converter it still needs can be made.
void UpdatePropertyFormat(const std::vector<std::string>& converters, PropertyData& record) {
  // The version counts the converters already applied, so it is also the index of the next one.
  // With three converters, a record of version 1 goes through those at index 1 and 2 and ends at
  // version 3; a record of version 3 or higher is left alone.
  if (record.version >= converters.size()) {
    return;
  }
  // All converters are made before the first one runs. Converting in the same loop could stop
  // halfway and leave a value that matches neither the old version nor the new one.
  std::vector<std::shared_ptr<ISmartPropertyConverter>> needed;
  for (std::size_t index = record.version; index < converters.size(); ++index) {
    needed.push_back(ReflectionUtility::CreateInstance<ISmartPropertyConverter>(converters[index]));
    if (!needed.back()) {
      Log::ErrorFormat(
          "Unable to create converter '{0}'. Data of property '{1}' will not be updated",
          converters[index], record.key);
      return;
    }
  }
  for (const auto& converter : needed) {
    // Once a converter gives null, the rest are skipped and the property stays null, while the
    // version still moves to the end.
    record.property = record.property ? converter->ConvertSmartProperty(record.property) : nullptr;
  }
  record.version = static_cast<std::uint32_t>(converters.size());
}

}  // namespace

DataContainerController::DataContainerController(
    std::shared_ptr<const DataContainerConfiguration> configuration, std::string profileIdentifier,
    Properties& properties, UnreadableDataPolicy whenUnreadable)
    : configuration_(std::move(configuration)),
      key_(configuration_->key),
      profileIdentifier_(std::move(profileIdentifier)),
      properties_(properties),
      whenUnreadable_(whenUnreadable) {}

// Null until Container() has run, so callers that may come before initialization go through
// Container() instead.
std::shared_ptr<IDataProvider> DataContainerController::DataProvider() const {
  return dataContainer_ ? dataContainer_->Provider() : nullptr;
}

// Also false while records are being loaded and after corruption, which is how RefuseSave turns
// down saves in those states.
bool DataContainerController::IsInitialized() const {
  return dataContainer_ && !isDataCorrupted_ && !isLoadingProperties_ &&
         dataContainer_->IsInitialized();
}

// Creating

DataContainer& DataContainerController::Container() {
  // Created on first use, because profile queries, CanSave and deletion may come before
  // Initialize.
  if (dataContainer_) {
    return *dataContainer_;
  }
  const DataContainerDefinition definition = configuration_->CurrentDataContainerDefinition();
  dataContainer_ = CreateDataContainer(definition);
  form_ = definition;
  if (!dataContainer_ || !dataContainer_->IsAvailable()) {
    // The form is replaced together with the container, so that RecordStoredForm notes the default
    // form that is really written and not the configured one.
    form_ = DataContainerDefinition::Default();
    dataContainer_ = CreateDataContainer(form_);
    isFallbackProvider_ = true;
    Log::ErrorFormat(
        "Data provider '{0}' is unavailable. Data dataContainerKey '{1}' will use default data "
        "dataContainerKey",
        definition.providerTypeName, key_);
  }
  dataContainer_->SetSerializeOnThread(configuration_->serializeOnThread);
  // Subscribed before the container is returned, so events raised during its initialization
  // already reach the listeners of this controller.
  RelayConflictEvents();
  return *dataContainer_;
}

std::shared_ptr<DataContainer> DataContainerController::CreateDataContainer(
    const DataContainerDefinition& definition) {
  // A null result is an expected answer: Container() then falls back to the default definition,
  // and FindEarlierData moves on to the next storage.
  if (definition.formatterTypeName.empty()) {
    Log::Error(
        "Invalid formatter type. Check Data Config's Data Storing Config and Storing Config "
        "History of each provider.");
    return nullptr;
  }
  auto container = DataContainerUtility::CreateDataContainer(definition.formatterTypeName);
  if (container) {
    container->SetupProvider(configuration_->uniqueDataIdentifier, profileIdentifier_, definition);
  }
  return container;
}

void DataContainerController::RelayConflictEvents() {
  IDataProvider& provider = *dataContainer_->Provider();
  provider.WillCheckDataConflict.Subscribe(this, [this] { WillCheckDataConflict.Raise(); });
  provider.DataConflictChecked.Subscribe(this, [this] { DataConflictChecked.Raise(); });
  dataContainer_->DataConflict.Subscribe(this, [this](const auto& conflicts, const auto& choices) {
    DataConflict.Raise(conflicts, choices);
  });
  provider.DataConflictResolutionFinished.Subscribe(
      this, [this](bool requiresCoreRestart, const std::string& error) {
        if (requiresCoreRestart) {
          // Set before the event below is raised, so a listener that saves in response is already
          // refused. Writes still waiting are abandoned, as they would put this side's data over
          // the side that was chosen.
          awaitsRestart_ = true;
          dataContainer_->AbandonPendingWrites();
        }
        DataConflictResolutionFinished.Raise(requiresCoreRestart, error);
      });
}

// Loading

void DataContainerController::Initialize(ResultCallback callback) {
  // A second call during initialization or after it succeeded is answered with false and does not
  // disturb the first.
  if (isInitializing_ || isLoadingProperties_ || IsInitialized()) {
    CallIfSet(callback, false);
    return;
  }
  Log::InfoFormat("Initialize Data Container Controller for Data Container '{0}'", key_);
  WillInitialize.Raise();
  DataContainer& container = Container();
  // Set before the call, because the container may answer at once. Set afterwards, the flag would
  // stay true and block later calls to Initialize.
  isInitializing_ = true;
  container.Initialize(false, Guard(this, [this, callback](bool success) {
                         isInitializing_ = false;
                         LoadProperties(success, callback);
                       }));
}

void DataContainerController::Deinitialize() {
  if (!isInitializing_ && IsInitialized()) {
    // The update subscriptions go first, so that nothing the provider raises while shutting down
    // starts a reload.
    dataUpdates_.Reset();
    dataContainer_->Provider()->Deinitialize();
  }
}

// Records are loaded even if the provider failed to initialize, but the outcome is then reported
// as a failure. The lambda apply is the common end for data from the current storage and from an
// earlier one.
void DataContainerController::LoadProperties(bool providerSucceeded, ResultCallback callback) {
  isLoadingProperties_ = true;
  const auto apply = [this, providerSucceeded, callback](const LoadedData& loaded, bool migrated) {
    if (whenUnreadable_ == UnreadableDataPolicy::Discard) {
      // Under the Discard policy unreadable rows are dropped and the container stays usable;
      // otherwise one bad row marks the whole container as corrupted.
      KeepReadableRows(loaded);
    } else if (const StoreResult<> set = loaded.unreadable ? StoreResult<>(*loaded.unreadable)
                                                           : SetProperties(loaded.records);
               !set) {
      MarkCorrupted(set.GetError(),
                    fmt::format("Unable to load data from container '{0}'. Marking container as "
                                "corrupted.",
                                key_));
    }
    // The records are shared with the copies given to SetProperties, so the values written here
    // are already converted. The write goes straight to the container, since SaveAllProperties
    // would refuse it while loading is in progress.
    if (migrated && !isDataCorrupted_) {
      RecordStoredForm();
      dataContainer_->SaveAll(loaded.records, true, nullptr);
    }
    // Cleared before the callbacks below, so that listeners told of success find IsInitialized
    // true and can save.
    isLoadingProperties_ = false;

    const bool success = providerSucceeded && !isDataCorrupted_;
    // A provider that implements this interface is asked after the properties are in place and can
    // still turn success into failure. The cast gives null for other providers, and initialization
    // then ends directly.
    auto* lastWord =
        dynamic_cast<IDataContainerControllerPropertiesLoadedCallback*>(DataProvider().get());
    if (!success || lastWord == nullptr) {
      return FinishInitialization(success, callback);
    }
    lastWord->OnPropertiesLoaded(*this, Guard(this, [this, callback](bool accepted) {
      FinishInitialization(accepted, callback);
    }));
  };

  const LoadedData current = dataContainer_->TryLoadAll();
  if (current.HasData()) {
    // Rows written in another form of text are read as they are, and migrate to the configured
    // form at once, as data found in an earlier storage does.
    if (!current.inOtherForm) {
      // Data already in the configured form needs no rewrite, so just its form is recorded. In the
      // other case apply records it right before the migrating save.
      RecordStoredForm();
    }
    return apply(current, current.inOtherForm);
  }
  FindEarlierData([apply, current](PropertyDataMap earlier) {
    // If no earlier storage has records, the first load result is applied as it came and nothing
    // is written.
    const bool migrated = !earlier.empty();
    apply(migrated ? LoadedData{std::move(earlier)} : current, migrated);
  });
}

void DataContainerController::FindEarlierData(std::function<void(PropertyDataMap)> callback) {
  const auto& history = configuration_->dataContainerDefinitionHistory;
  // Walks the history backwards without its last entry: A, B, C gives B, A, and a single entry
  // gives nothing to search. The test for an empty history keeps the start from stepping past the
  // end.
  std::vector newestFirst(history.rbegin() + (history.empty() ? 0 : 1), history.rend());
  // Shared, because the steps that fill it may run after this method has returned.
  const auto found = std::make_shared<PropertyDataMap>();
  const auto search = [this, found](const DataContainerDefinition& definition,
                                    ResultCallback keepSearching) {
    // The member list owns the container, since its initialization may finish later and the
    // callback holds a bare pointer to it.
    DataContainer* source = earlierContainers_.emplace_back(CreateDataContainer(definition)).get();
    if (source == nullptr) {
      return keepSearching(true);
    }
    source->Initialize(Guard(this, [source, found, keepSearching](bool initialized) {
      if (LoadedData loaded = initialized ? source->TryLoadAll() : LoadedData{}; loaded.HasData()) {
        *found = std::move(loaded.records);
      }
      // The search ends at the first storage that yields records. One that fails to initialize or
      // holds nothing passes the turn to the next older one.
      keepSearching(found->empty());
    }));
  };
  ForEachInSequence(std::move(newestFirst), search,
                    [found, callback](bool /*foundNothing*/) { callback(std::move(*found)); });
}

void DataContainerController::FinishInitialization(bool success, const ResultCallback& callback) {
  if (success) {
    hasLoaded_ = true;
    // Old subscriptions are dropped first, so initializing again does not make each update arrive
    // twice. They are renewed after loading, as an update handled earlier would run into a load
    // still in progress.
    dataUpdates_.Reset();
    DataProvider()->DataUpdated.Subscribe(dataUpdates_, [this] { OnDataUpdated(); });
    DataProvider()->PropertyDataUpdated.Subscribe(
        dataUpdates_, [this](const std::string& key) { OnPropertyDataUpdated(key); });
    Log::InfoFormat("Data container controller '{0}' initialization succeeded", key_);
    InitializationSucceeded.Raise();
  } else {
    Log::InfoFormat("Data container controller '{0}' initialization failed", key_);
    InitializationFailed.Raise();
  }
  CallIfSet(callback, success);
}

void DataContainerController::OnDataUpdated() {
  // The whole container is read again, and a result that cannot be used marks it as corrupted,
  // even though it had loaded well before.
  const LoadedData loaded = dataContainer_->TryLoadAll();
  const StoreResult<> set =
      loaded.unreadable ? StoreResult<>(*loaded.unreadable) : SetProperties(loaded.records);
  if (!set) {
    MarkCorrupted(set.GetError(), fmt::format("Unable to load data from container '{0}' on data "
                                              "update. Marking container as corrupted.",
                                              key_));
  }
}

void DataContainerController::OnPropertyDataUpdated(const std::string& propertyKey) {
  // Starts out as a failure and is replaced when the row can be loaded, so a missing or unreadable
  // row ends in the corrupted state below.
  StoreResult<> set =
      StoreFailure::Damaged("The stored row of property '" + propertyKey + "' cannot be read.");
  if (const PropertyRecord record = dataContainer_->TryLoad(propertyKey)) {
    Log::InfoFormat("Set Property data '{0}' in Data Container '{1}'", propertyKey, key_);
    set = SetProperties({{propertyKey, record}});
  }
  if (!set) {
    MarkCorrupted(set.GetError(),
                  fmt::format("Unable to load data of property '{0}' from container "
                              "'{1}'. Marking container as corrupted.",
                              propertyKey, key_));
  }
}

StoreResult<> DataContainerController::SetProperties(PropertyDataMap records) {
  Log::Info([&] { return DescribeLoad(key_, records); });
  // All or nothing: one rejected record returns the error before any property is set.
  if (StoreResult<> prepared = PrepareLoadedRecords(records); !prepared) {
    return prepared;
  }
  // Setting a property can wake observers that try to save. While this flag is up RefuseSave turns
  // them away, so a half-applied set of records is not written back.
  isSettingProperties_ = true;
  for (const auto& [key, record] : records) {
    // An observer that throws must not leave the container half loaded.
    RunLogged([&, &record = record] { properties_.SetPropertyData(record, key_); });
  }
  isSettingProperties_ = false;
  return {};
}

// A stored row whose value its property cannot take is never set: it would replace the property
// with one of another type, which the game could then neither read nor set.
StoreResult<> DataContainerController::PrepareLoadedRecords(PropertyDataMap& records) const {
  StoreResult<> prepared;
  // Loops over a copy of the map, because rejected rows are removed from the original inside the
  // loop. The copy shares its records, so the preparation also shows in the original. With several
  // bad rows, the error returned is that of the last one.
  for (const auto& [key, record] : PropertyDataMap(records)) {
    PrepareLoadedRecord(key, *record);
    if (!properties_.Accepts(*record)) {
      prepared =
          StoreFailure::Damaged("The stored property '" + key + "' has a value of the wrong type.",
                                dataContainer_->StoredText(key));
      records.Remove(key);
    }
  }
  return prepared;
}

void DataContainerController::PrepareLoadedRecord(const std::string& propertyKey,
                                                  PropertyData& record) const {
  // The key comes from the map, so it holds whatever the stored record says. Properties without a
  // configuration keep this container as their own and are not converted.
  record.key = propertyKey;
  record.loadingDataContainerKey = key_;
  const auto pin = properties_.TryGetPropertyConfig(propertyKey);
  if (!pin) {
    return;
  }
  if (pin->containerKey != key_) {
    // The configuration wins over the place where the row was found: a row read from container A
    // but configured for B gets B in both fields.
    record.requestDataContainerKey = pin->containerKey;
    record.loadingDataContainerKey = pin->containerKey;
    Log::InfoFormat(
        "Changing dataContainerKey for Property '{0}' from '{1}' to '{2}' based on change in "
        "config.",
        propertyKey, key_, pin->containerKey);
  }
  UpdatePropertyFormat(pin->definition->converters, record);
}

void DataContainerController::MarkCorrupted(const StoreFailure& unreadable,
                                            const std::string& message) {
  dataContainer_->SignalSerialziationError(unreadable);
  // Pending writes are dropped and the flag is set before the event is raised, so listeners
  // already see a container that refuses saves.
  dataContainer_->AbandonPendingWrites();
  isDataCorrupted_ = true;
  Log::Error(message);
  DataFormatError.Raise();
}

// Such a container holds only what is made again, so a row that cannot be read is lost alone, and
// the rest of the container stays in force.
void DataContainerController::KeepReadableRows(const LoadedData& loaded) {
  // Works on a copy that loses its rejected rows, while the loaded records remain as they were.
  PropertyDataMap readable = loaded.records;
  const StoreResult<> prepared = PrepareLoadedRecords(readable);
  const bool lost = loaded.unreadable || !prepared;
  if (lost) {
    // One failure is signalled even if there are two kinds; an error from the load itself goes
    // before one from checking the rows.
    dataContainer_->SignalSerialziationError(loaded.unreadable ? *loaded.unreadable
                                                               : prepared.GetError());
    Log::ErrorFormat(
        "Rows of container '{0}' cannot be read. They are dropped; the others are kept.", key_);
  }
  if (lost && readable.empty()) {
    // A damaged list may name rows of other containers, so none is deleted.
    dataContainer_->ForgetAll(nullptr);
    return;
  }
  // The result can be ignored, because the rejected rows are already gone. The second preparation
  // inside does not convert twice, since converted records carry the final version.
  static_cast<void>(SetProperties(std::move(readable)));
}

// Set before the rows are written, so that no commit of the store holds rows in a form that is
// not the one recorded.
void DataContainerController::RecordStoredForm() const {
  NoteStoredForm(configuration_->uniqueDataIdentifier, form_);
}

// Profiles

void DataContainerController::IsProfileEmpty(const std::string& profileIdentifier,
                                             IsEmptyCallback callback) {
  // Without profile support the answer is given at once, before Container() would create anything.
  if (!configuration_->CurrentDataContainerDefinition().enableProfileSupport) {
    Log::InfoFormat("Is Profile Empty Profile support disabled for container '{0}'.", key_);
    CallIfSet(callback, true, true);
    return;
  }
  Container().Provider()->IsProfileEmpty(profileIdentifier, std::move(callback));
}

void DataContainerController::ClearProfileData(const std::string& profileIdentifier,
                                               ResultCallback callback) {
  Container().ClearProfileData(profileIdentifier, std::move(callback));
}

// Saving and deleting

void DataContainerController::CanSave(ResultCallback callback) {
  Container().Provider()->CanSave(std::move(callback));
}

void DataContainerController::SetPropertiesToDelete(const PropertyRecords& records) {
  propertiesQueuedForDelete_.insert(propertiesQueuedForDelete_.end(), records.begin(),
                                    records.end());
}

void DataContainerController::ResetPropertiesToDelete(const PropertyRecords& records) {
  for (const PropertyRecord& record : records) {
    // Removes all entries of the same record, so one that was queued twice does not linger.
    std::erase(propertiesQueuedForDelete_, record);
  }
}

PropertyDataMap DataContainerController::GetContainerProperties() const {
  PropertyDataMap data;
  for (const PropertyRecord& record : properties_.RecordsOf(key_)) {
    // Records queued for deletion are left out, so a save of the whole container is also what
    // deletes them from the store.
    if (std::ranges::count(propertiesQueuedForDelete_, record) == 0) {
      data.Add(record->key, record);
    }
  }
  return data;
}

bool DataContainerController::RefuseSave(const SaveCallback& callback) const {
  const auto notPossible = [this](const char* when) {
    return fmt::format(
        "Trying to save properties of data container '{}'. Saving is not possible {}.", key_, when);
  };
  std::string refusal;
  // Corruption is tested before IsInitialized, which is false in that state too and would give the
  // less exact message. Whatever the reason, the callback gets the same text that is logged.
  if (isDataCorrupted_) {
    refusal = notPossible("after data has been corrupted");
    Log::Error(refusal);
  } else if (awaitsRestart_) {
    refusal = notPossible("until the restart that loads the other side's data");
    Log::Info(refusal);
  } else if (!IsInitialized()) {
    refusal = "Trying to save data container '" + key_ + "' before it is initialized.";
    Log::Warning(refusal);
  } else if (isSettingProperties_) {
    refusal = notPossible("while properties are being set up");
    Log::Warning(refusal);
  } else {
    return false;
  }
  CallIfSet(callback, false, refusal);
  return true;
}

void DataContainerController::SaveAllProperties(bool isImmediate, SaveCallback callback) {
  if (RefuseSave(callback)) {
    return;
  }
  Log::InfoFormat("Saving data container '{0}'", key_);
  // The queue is copied at the time of the request. Records queued while the write is running were
  // still part of it, so they stay queued for a later save. If the write fails, the queue is not
  // touched and the properties remain.
  const auto finish = [this, leftOut = propertiesQueuedForDelete_, callback](
                          bool success, const std::string& error) {
    if (success) {
      ResetPropertiesToDelete(leftOut);
      for (const PropertyRecord& record : leftOut) {
        // The property is removed if its key still leads to the queued record. One created anew
        // under the same key in the meantime is kept.
        if (properties_.GetPropertyData(record->key) == record) {
          properties_.RemoveProperty(record->key);
        }
      }
    }
    CallIfSet(callback, success, error);
  };
  RecordStoredForm();
  dataContainer_->SaveAll(GetContainerProperties(), isImmediate, Guard(this, finish));
}

void DataContainerController::SaveProperties(const PropertyRecords& records, bool isImmediate,
                                             SaveCallback callback) {
  if (RefuseSave(callback)) {
    return;
  }
  PropertyDataMap data;
  for (const PropertyRecord& record : records) {
    data.Add(record->key, record);
  }
  RecordStoredForm();
  dataContainer_->SaveProperties(std::move(data), isImmediate, std::move(callback));
}

void DataContainerController::SaveProperty(const PropertyRecord& record, bool isImmediate,
                                           SaveCallback callback) {
  if (RefuseSave(callback)) {
    return;
  }
  Log::InfoFormat("Saving property '{0}' in data container '{1}'", record->key, key_);
  RecordStoredForm();
  dataContainer_->SaveProperty(record, isImmediate, std::move(callback));
}

void DataContainerController::SaveProperty(const std::string& propertyKey,
                                           ResultCallback callback) {
  const PropertyRecord record = properties_.GetPropertyData(propertyKey);
  if (!record) {
    CallIfSet(callback, false);
    return;
  }
  // Saves immediately. The error text is logged here because the caller's callback takes nothing
  // but success or failure.
  SaveProperty(record, true, [callback](bool success, const std::string& error) {
    if (!success) {
      Log::ErrorFormat("Failed to save property. Error: {0}", error);
    }
    CallIfSet(callback, success);
  });
}

std::shared_ptr<ISmartProperty> DataContainerController::GetOwnProperty(
    const std::string& key, const PropertyFactory& create) {
  return properties_.GetProperty(key, key_, create);
}

void DataContainerController::DeleteAllProperties(ResultCallback callback) {
  // Deleting while records are being set would mix with the loop in SetProperties, so it is
  // refused.
  if (isSettingProperties_) {
    Log::Warning("Deleting properties is not possible while properties are being set up.");
    CallIfSet(callback, false);
    return;
  }
  RemoveContainerProperties();
  Container().DeleteAll(Guard(this, [this, callback](bool success) {
    if (success) {
      // Clears a second time, since properties of this container may have been created while the
      // deletion was running.
      RemoveContainerProperties();
    }
    CallIfSet(callback, success);
  }));
}

void DataContainerController::RemoveContainerProperties() {
  for (const PropertyRecord& record : properties_.RecordsOf(key_)) {
    Log::InfoFormat("Remove property '{0}' of container '{1}'.", record->key, key_);
    properties_.RemoveProperty(record->key);
  }
}

}  // namespace gb::Vorlen::Data
