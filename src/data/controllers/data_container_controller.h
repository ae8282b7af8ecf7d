#pragma once

#include "data/containers/data_container.h"
#include "data/properties/properties.h"

namespace gb::Vorlen::Data {

using platform::StoreResult;

/// What a provider may do with its container's properties once they are loaded.
class IDataContainerController {
 public:
  virtual ~IDataContainerController() = default;

  template <class T>
  Property<T> GetProperty(const std::string& key) {
    return AsTypedProperty<T>(
        key, GetOwnProperty(key, [] { return std::make_shared<SmartProperty<T>>(); }));
  }
  /// Saves immediately.
  virtual void SaveProperty(const std::string& propertyKey, ResultCallback callback) = 0;

 protected:
  virtual std::shared_ptr<ISmartProperty> GetOwnProperty(const std::string& key,
                                                         const PropertyFactory& create) = 0;
};

/// A provider that inherits this has the last word on its container's initialization.
class IDataContainerControllerPropertiesLoadedCallback {
 public:
  virtual ~IDataContainerControllerPropertiesLoadedCallback() = default;
  virtual void OnPropertiesLoaded(IDataContainerController& controller, ResultCallback done) = 0;
};

/// What becomes of a container whose stored data cannot be read.
enum class UnreadableDataPolicy {
  /// It is marked corrupted: left as it is, and never saved again.
  Keep,
  /// Each row that cannot be read is dumped and dropped alone, and the container starts with the
  /// others; for data that the framework makes again by itself, or that nothing reads. No stored
  /// row is deleted.
  Discard,
};

/// Runs one configured container for one profile: creates it, loads or migrates its data into the
/// live properties, and saves them.
///
/// It never saves again once the stored data has proved unreadable, or has been replaced by a
/// conflict's resolution that needs a restart.
class DataContainerController final : public IDataContainerController, public virtual Trackable {
 public:
  Event<> WillInitialize;
  Event<> InitializationSucceeded;
  Event<> InitializationFailed;
  Event<> DataFormatError;
  Event<> WillCheckDataConflict;
  Event<> DataConflictChecked;
  Event<const ContainerConflicts&, const ConflictChoices&> DataConflict;
  Event<bool, const std::string&> DataConflictResolutionFinished;

  DataContainerController(std::shared_ptr<const DataContainerConfiguration> configuration,
                          std::string profileIdentifier, Properties& properties,
                          UnreadableDataPolicy whenUnreadable = UnreadableDataPolicy::Keep);

  const std::string& Key() const { return key_; }
  const DataContainerConfiguration& Configuration() const { return *configuration_; }
  /// Null until the first `Initialize`.
  std::shared_ptr<IDataProvider> DataProvider() const;

  bool IsInitialized() const;
  bool IsInitializing() const { return isInitializing_; }
  /// Whether it has ever been initialized, and so the live properties hold its data.
  bool HasLoaded() const { return hasLoaded_; }
  bool IsDataCorrupted() const { return isDataCorrupted_; }
  /// The dump of the last unreadable data it met, or empty.
  std::string DumpPath() const { return dataContainer_ ? dataContainer_->DumpPath() : ""; }
  bool HasReadableEarlierCopy() const {
    return dataContainer_ && dataContainer_->HasReadableEarlierCopy();
  }
  /// It runs on the device's key-value store because its own storage is unavailable.
  bool IsFallbackProvider() const { return isFallbackProvider_; }

  /// Answers false when it is initialized or initializing already.
  void Initialize(ResultCallback callback);
  void Deinitialize();

  void IsProfileEmpty(const std::string& profileIdentifier, IsEmptyCallback callback);
  void ClearProfileData(const std::string& profileIdentifier, ResultCallback callback);
  void CanSave(ResultCallback callback);

  /// These are left out of full saves, and leave the registry when one of those succeeds.
  void SetPropertiesToDelete(const PropertyRecords& records);
  void ResetPropertiesToDelete(const PropertyRecords& records);
  /// What a full save writes.
  PropertyDataMap GetContainerProperties() const;

  void SaveAllProperties(bool isImmediate, SaveCallback callback);
  void SaveProperties(const PropertyRecords& records, bool isImmediate, SaveCallback callback);
  void SaveProperty(const PropertyRecord& record, bool isImmediate, SaveCallback callback);
  void SaveProperty(const std::string& propertyKey, ResultCallback callback) override;
  void DeleteAllProperties(ResultCallback callback);

 private:
  std::shared_ptr<ISmartProperty> GetOwnProperty(const std::string& key,
                                                 const PropertyFactory& create) override;

  /// Creates the container at its first use.
  DataContainer& Container();
  std::shared_ptr<DataContainer> CreateDataContainer(const DataContainerDefinition& definition);
  void RelayConflictEvents();

  void LoadProperties(bool providerSucceeded, ResultCallback callback);
  void FindEarlierData(std::function<void(PropertyDataMap)> callback);
  void FinishInitialization(bool success, const ResultCallback& callback);
  void OnDataUpdated();
  void OnPropertyDataUpdated(const std::string& propertyKey);

  /// Sets all the records, or none and tells why not.
  StoreResult<> SetProperties(PropertyDataMap records);
  /// Makes the records this container's, and takes out those of a type their property cannot
  /// take, failing with the last such.
  StoreResult<> PrepareLoadedRecords(PropertyDataMap& records) const;
  void PrepareLoadedRecord(const std::string& propertyKey, PropertyData& record) const;
  void MarkCorrupted(const StoreFailure& unreadable, const std::string& message);
  void KeepReadableRows(const LoadedData& loaded);

  /// Records the form of the container's rows beside them.
  void RecordStoredForm() const;
  /// Answers the callback when saving is not possible.
  bool RefuseSave(const SaveCallback& callback) const;
  void RemoveContainerProperties();

  std::shared_ptr<const DataContainerConfiguration> configuration_;
  std::string key_;
  std::string profileIdentifier_;
  Properties& properties_;
  UnreadableDataPolicy whenUnreadable_;
  std::shared_ptr<DataContainer> dataContainer_;
  /// The form that `dataContainer_` reads and writes.
  DataContainerDefinition form_;
  /// Those opened for a migration, kept because their providers may answer later.
  std::vector<std::shared_ptr<DataContainer>> earlierContainers_;
  PropertyRecords propertiesQueuedForDelete_;
  LifetimeScope dataUpdates_;
  bool isInitializing_ = false;
  bool isLoadingProperties_ = false;
  bool isSettingProperties_ = false;
  bool hasLoaded_ = false;
  bool isDataCorrupted_ = false;
  bool isFallbackProvider_ = false;
  bool awaitsRestart_ = false;
};

}  // namespace gb::Vorlen::Data
