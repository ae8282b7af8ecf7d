#pragma once

#include <optional>
#include <vector>

#include "data/async_steps.h"
#include "data/data_events.h"
#include "data/profiles/profiles.h"
#include "data/properties/typed_property.h"
#include "framework/core/core_service.h"

namespace gb::Vorlen::Data {

class IDataProvider;

/// The door to the data framework, reached as `Core::Data()`. Main thread only.
///
/// A request that cannot be carried out is logged and answered with false; nothing throws. An
/// immediate save serializes on the calling thread and does not wait in a batch. Saving, deleting
/// and the containers' life cycle need the service to have started. A container may finish
/// initializing later than that: wait for `ContainerInitializationSucceeded`.
class IDataService : public virtual ICoreService,
                     public ContainerEvents,
                     public SaveEvents,
                     public ConflictEvents {
 public:
  using Keys = std::vector<std::string>;

  KeyEvent PropertyCreated;
  KeyEvent PropertyRemoved;
  /// Follows `PropertyRemoved`.
  KeyEvent PropertyDeleted;

  static void Describe(TypeBuilder<IDataService>& type) {
    type.Name("Vorlen.Data.IDataService").Bases<ICoreService>();
    type.ServiceTypeKey("servicesFacade/servicesConfig/dataServiceType", "Vorlen.Data.DataService");
    type.FailCoreInitializationOnServiceInitializationFail();
  }

  // Containers. A key that is not configured is empty.

  virtual std::string DefaultContainerKey() const = 0;
  virtual std::string DefaultLocalContainerKey() const = 0;
  virtual std::string DefaultCloudContainerKey() const = 0;
  virtual std::string InternalContainerKey() const = 0;

  virtual bool HasContainer(const std::string& containerKey) const = 0;
  /// It runs on its configured storage, not on the fallback.
  virtual bool IsContainerAvailable(const std::string& containerKey) const = 0;
  virtual bool IsContainerInitialized(const std::string& containerKey) const = 0;
  virtual bool IsContainerInitializing(const std::string& containerKey) const = 0;
  /// It has been initialized at some time, so the live properties hold its data.
  virtual bool HasContainerLoaded(const std::string& containerKey) const = 0;
  /// False only for a container whose stored data was unreadable.
  virtual bool IsDataFormatCorrect(const std::string& containerKey) const = 0;
  /// The file that holds a copy of the container's unreadable data, or empty.
  virtual std::string DataDumpPath(const std::string& containerKey) const = 0;
  /// Whether the device's store holds an earlier copy of the container's data that can be read.
  virtual bool HasReadableEarlierCopy(const std::string& containerKey) const = 0;
  virtual bool IsResolvingConflict() const = 0;
  /// Null for an unknown container, or one that has not been used yet.
  virtual std::shared_ptr<IDataProvider> GetDataProvider(const std::string& containerKey) const = 0;

  virtual void InitializeDataContainer(const std::string& containerKey,
                                       ResultCallback callback = {}) = 0;
  virtual void DeinitializeDataContainer(const std::string& containerKey,
                                         ResultCallback callback = {}) = 0;

  // Properties. Stored text is a `NullableString`.

  /// Finds the property, or creates it with the default value; null if it holds another type.
  /// Without a container key it belongs to the default container.
  template <class T>
  Property<T> GetProperty(const std::string& key, const std::type_identity_t<T>& defaultValue = {},
                          const std::optional<std::string>& containerKey = {}) {
    const auto create = [&] { return std::make_shared<SmartProperty<T>>(defaultValue); };
    return AsTypedProperty<T>(
        key, RequestProperty(key, containerKey ? *containerKey : DefaultContainerKey(), create));
  }

  /// For a type known only at run time. A property that exists is given whatever its type.
  std::shared_ptr<ISmartProperty> GetProperty(const std::string& key, const Type& propertyType,
                                              const Any& defaultValue,
                                              const std::string& containerKey) {
    return RequestProperty(key, containerKey,
                           [&] { return CreateSmartProperty(propertyType, defaultValue); });
  }

  /// Finds the property, or creates one that is never saved.
  template <class T>
  Property<T> GetTemporaryProperty(const std::string& key,
                                   const std::type_identity_t<T>& defaultValue = {}) {
    const auto create = [&] { return std::make_shared<SmartProperty<T>>(defaultValue); };
    return AsTypedProperty<T>(key, RequestProperty(key, std::nullopt, create));
  }

  /// Null for an unknown key. Creates and moves nothing.
  virtual std::shared_ptr<ISmartProperty> FindProperty(const std::string& key) const = 0;
  virtual OrderedMap<std::string, std::shared_ptr<ISmartProperty>> GetProperties(
      const std::string& containerKey) const = 0;
  bool ContainsPropertyKey(const std::string& key) const { return FindProperty(key) != nullptr; }
  const Type* GetPropertyValueType(const std::string& key) const {
    return ContainsPropertyKey(key) ? &FindProperty(key)->ValueType() : nullptr;
  }

  // Saving

  virtual void CanSave(const std::string& containerKey, ResultCallback callback) = 0;
  /// Every container but the internal one.
  void SaveAll(ResultCallback callback = {}) { RequestSaveAll(false, std::move(callback)); }
  void SaveAllImmediately(ResultCallback callback = {}) {
    RequestSaveAll(true, std::move(callback));
  }
  void Save(const std::string& containerKey, ResultCallback callback = {}) {
    RequestSave(containerKey, false, std::move(callback));
  }
  void SaveImmediately(const std::string& containerKey, ResultCallback callback = {}) {
    RequestSave(containerKey, true, std::move(callback));
  }
  /// Saves the container immediately at the end of this frame, once however often it is asked
  /// for within the frame, so that the steps of one decision reach the disk in one save and a stop
  /// between two of them keeps none of it. A pause, the quit and the service's stop save first
  /// what waits. Callbacks are called in the order they were given.
  virtual void SaveAtEndOfFrame(const std::string& containerKey, ResultCallback callback = {}) = 0;
  /// Carries out now what waits for the end of the frame.
  virtual void SaveWhatWaitsForFrameEnd() = 0;
  void SaveProperty(const std::string& key, ResultCallback callback = {}) {
    RequestPropertySave(key, false, std::move(callback));
  }
  void SavePropertyImmediately(const std::string& key, ResultCallback callback = {}) {
    RequestPropertySave(key, true, std::move(callback));
  }
  /// Moves every property of the source, and saves.
  virtual void MoveProperties(const std::string& sourceContainerKey,
                              const std::string& targetContainerKey,
                              ResultCallback callback = {}) = 0;

  // Deleting. A property that is deleted with a save stays if that save fails.

  void DeletePropertyAndSave(const std::string& key, ResultCallback callback = {}) {
    RequestDeletion(key, false, std::move(callback));
  }
  void DeletePropertyAndSaveImmediately(const std::string& key, ResultCallback callback = {}) {
    RequestDeletion(key, true, std::move(callback));
  }
  /// Deletes nothing if a key is unknown or given twice.
  void DeletePropertiesAndSave(const Keys& keys, ResultCallback callback = {}) {
    RequestDeletions(keys, false, std::move(callback));
  }
  void DeletePropertiesAndSaveImmediately(const Keys& keys, ResultCallback callback = {}) {
    RequestDeletions(keys, true, std::move(callback));
  }
  /// Tells whether there was such a property.
  virtual bool DeletePropertyWithoutSave(const std::string& key) = 0;
  void DeletePropertiesWithoutSave(const Keys& keys) {
    for (const std::string& key : keys) {
      DeletePropertyWithoutSave(key);
    }
  }

  /// Refused unless the configuration allows clearing.
  virtual void Clear(const std::string& containerKey, ResultCallback callback = {}) = 0;
  virtual void ClearAll(ResultCallback callback = {}) = 0;

  // Profiles

  /// Empty when no configured profile has the stored identifier.
  virtual std::string CurrentProfileKey() = 0;
  virtual const std::vector<ProfileDefinition>& GetProfiles() const = 0;
  /// Null for an unknown key.
  virtual const ProfileDefinition* GetProfile(const std::string& profileKey) const = 0;
  virtual Keys GetProfilesKeys() const = 0;
  /// The containers follow at the framework's next start, which is at once unless configured not
  /// to.
  virtual void SwitchProfile(const std::string& profileKey) = 0;

  virtual void GetProfileState(const std::string& profileKey, ProfileStateCallback callback) = 0;
  virtual void GetProfileState(const std::string& profileKey, const std::string& containerKey,
                               ProfileStateCallback callback) = 0;
  virtual void GetProfilesStates(ProfileStatesCallback callback) = 0;
  /// Deletes what is stored; the live properties stay.
  virtual void ClearProfileData(const std::string& profileKey, ResultCallback callback) = 0;
  virtual void ClearProfileData(const std::string& profileKey, const std::string& containerKey,
                                ResultCallback callback) = 0;

  // Earlier names, for callers that have not moved on yet.

  [[deprecated("use DeletePropertyWithoutSave")]] bool RemoveProperty(const std::string& key) {
    return DeletePropertyWithoutSave(key);
  }
  [[deprecated("use DeletePropertyAndSave")]] void DeleteProperty(const std::string& key,
                                                                  ResultCallback callback = {}) {
    DeletePropertyAndSave(key, std::move(callback));
  }
  [[deprecated("use DeletePropertiesAndSave")]] void DeleteProperties(
      const Keys& keys, ResultCallback callback = {}) {
    DeletePropertiesAndSave(keys, std::move(callback));
  }
  [[deprecated("use GetPropertyValueType")]] const Type* GetPropertyType(
      const std::string& key) const {
    return ContainsPropertyKey(key) ? &FindProperty(key)->GetType() : nullptr;
  }
  [[deprecated("use IsContainerAvailable")]] bool IsPersistanceSupported(
      const std::string& containerKey) const {
    return IsContainerAvailable(containerKey);
  }
  /// These restart the framework whatever the clear's result, which they report after that.
  void ClearAllAndReinitialize(ResultCallback callback = {}) {
    ClearAll(ThenRestartCore(std::move(callback)));
  }
  void ClearAndReinitialize(const std::string& containerKey, ResultCallback callback = {}) {
    Clear(containerKey, ThenRestartCore(std::move(callback)));
  }
  [[deprecated("does not quit")]] void ClearAllAndQuit() { ClearAllAndReinitialize(); }
  [[deprecated("does not quit")]] void ClearAndQuit(const std::string& containerKey) {
    ClearAndReinitialize(containerKey);
  }

 protected:
  /// Without a container key the property is temporary.
  virtual std::shared_ptr<ISmartProperty> RequestProperty(
      const std::string& key, const std::optional<std::string>& containerKey,
      const PropertyFactory& create) = 0;
  virtual void RequestSaveAll(bool isImmediate, ResultCallback callback) = 0;
  virtual void RequestSave(const std::string& containerKey, bool isImmediate,
                           ResultCallback callback) = 0;
  virtual void RequestPropertySave(const std::string& key, bool isImmediate,
                                   ResultCallback callback) = 0;
  virtual void RequestDeletion(const std::string& key, bool isImmediate,
                               ResultCallback callback) = 0;
  virtual void RequestDeletions(const Keys& keys, bool isImmediate, ResultCallback callback) = 0;

  static ResultCallback ThenRestartCore(ResultCallback callback);
};

}  // namespace gb::Vorlen::Data
