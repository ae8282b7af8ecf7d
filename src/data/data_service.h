/*
 * Implements the data framework's public interface on top of one property registry, which the
 * container, save and automatic save controllers share. A request enters through a public method
 * of the interface, many of which are thin wrappers that end in one of the private Request
 * overrides here. Work that may take time reports through a ResultCallback instead of a return
 * value. The service itself holds the configuration, the profiles and the saves that wait for the
 * end of the frame. The controllers are members built from one another, so their order of
 * declaration is part of the design.
 */
#pragma once

#include "data/configuration/data_config_node.h"
#include "data/conflicts/data_conflict_controller.h"
#include "data/data_service_interface.h"
#include "data/saving/automatic_save_controller.h"

namespace gb::Vorlen::Data {

/// Builds the data framework from the node "data". It reports its start without waiting for any
/// container.
class DataService final : public AsyncCoreService, public IDataService {
 public:
  static constexpr const char* kCurrentProfileIdentifierPropertyKey = "dataServiceCurrentProfileId";

  static void Describe(TypeBuilder<DataService>& type);

  std::string DefaultContainerKey() const override;
  std::string DefaultLocalContainerKey() const override;
  std::string DefaultCloudContainerKey() const override;
  std::string InternalContainerKey() const override;

  bool HasContainer(const std::string& containerKey) const override;
  bool IsContainerAvailable(const std::string& containerKey) const override;
  bool IsContainerInitialized(const std::string& containerKey) const override;
  bool IsContainerInitializing(const std::string& containerKey) const override;
  bool HasContainerLoaded(const std::string& containerKey) const override;
  bool IsDataFormatCorrect(const std::string& containerKey) const override;
  std::string DataDumpPath(const std::string& containerKey) const override;
  bool HasReadableEarlierCopy(const std::string& containerKey) const override;
  bool IsResolvingConflict() const override { return conflicts_.IsResolvingConflict(); }
  std::shared_ptr<IDataProvider> GetDataProvider(const std::string& containerKey) const override;
  // The default empty callback is declared on the interface only. Default arguments follow the
  // static type, so a call through a DataService has to pass a callback.
  void InitializeDataContainer(const std::string& containerKey, ResultCallback callback) override;
  void DeinitializeDataContainer(const std::string& containerKey, ResultCallback callback) override;

  // ContainsPropertyKey and GetPropertyValueType are built on this lookup, and the latter calls it
  // twice for a known key, so it has to stay free of side effects.
  std::shared_ptr<ISmartProperty> FindProperty(const std::string& key) const override;
  OrderedMap<std::string, std::shared_ptr<ISmartProperty>> GetProperties(
      const std::string& containerKey) const override;

  void CanSave(const std::string& containerKey, ResultCallback callback) override;
  void MoveProperties(const std::string& sourceContainerKey, const std::string& targetContainerKey,
                      ResultCallback callback) override;
  // DeletePropertiesWithoutSave ignores this result, so an unknown or repeated key there does not
  // stop the rest of its loop.
  bool DeletePropertyWithoutSave(const std::string& key) override;
  void Clear(const std::string& containerKey, ResultCallback callback) override;
  void ClearAll(ResultCallback callback) override;

  std::string CurrentProfileKey() override;
  const std::vector<ProfileDefinition>& GetProfiles() const override;
  const ProfileDefinition* GetProfile(const std::string& profileKey) const override;
  Keys GetProfilesKeys() const override;
  void SwitchProfile(const std::string& profileKey) override;
  void GetProfileState(const std::string& profileKey, ProfileStateCallback callback) override;
  void GetProfileState(const std::string& profileKey, const std::string& containerKey,
                       ProfileStateCallback callback) override;
  void GetProfilesStates(ProfileStatesCallback callback) override;
  void ClearProfileData(const std::string& profileKey, ResultCallback callback) override;
  void ClearProfileData(const std::string& profileKey, const std::string& containerKey,
                        ResultCallback callback) override;
  // Asking for containers A, B and A again leaves two entries in savesAtFrameEnd_, A with two
  // callbacks and B with one, so two saves answer three callers.
  void SaveAtEndOfFrame(const std::string& containerKey, ResultCallback callback) override;
  void SaveWhatWaitsForFrameEnd() override;

 private:
  void Initialize(ResultCallback callback) override;
  void Deinitialize(Action callback) override;
  void DropMistypedBookkeeping(const std::string& key, const PropertyFactory& create);
  bool RefusesPatchedStorage() const;
  void RegisterFormerTypeNames() const;
  void CreateControllers();

  std::shared_ptr<ISmartProperty> RequestProperty(const std::string& key,
                                                  const std::optional<std::string>& containerKey,
                                                  const PropertyFactory& create) override;
  // The flag tells which public name was called: SaveAll passes false, SaveAllImmediately true.
  // The other Request methods with this flag serve such a pair too, so a change in one reaches
  // both of its callers.
  void RequestSaveAll(bool isImmediate, ResultCallback callback) override;
  void RequestSave(const std::string& containerKey, bool isImmediate,
                   ResultCallback callback) override;
  void RequestPropertySave(const std::string& key, bool isImmediate,
                           ResultCallback callback) override;
  void RequestDeletion(const std::string& key, bool isImmediate, ResultCallback callback) override;
  void RequestDeletions(const Keys& keys, bool isImmediate, ResultCallback callback) override;

  /// Before the start, warns with the key as {0} and the service's name as {1}, and answers false.
  bool RefuseUnlessStarted(const char* warning, const std::string& key,
                           const ResultCallback& callback) const;
  bool RefuseUnlessClearAllowed(const ResultCallback& callback) const;
  bool ControllerIs(const std::string& containerKey,
                    bool (DataContainerController::*state)() const) const;
  const ProfileDefinition* FindProfileOrWarn(const std::string& profileKey) const;
  Property<NullableString> CurrentProfileIdentifierProperty();
  const ProfileDefinition* CurrentProfile();

  std::shared_ptr<DataConfigNode> dataConfigNode_;
  // Each initializer below uses only members declared above it, besides the service itself. Moving
  // one up would hand a constructor an object that is not built yet.
  Properties properties_;
  // GetProfile returns a pointer into this object's vector. Initialize with a non-empty list
  // replaces that vector, so pointers taken before it must not be used afterwards.
  Profiles profiles_;
  // The lambda asks for the current key at each call, so it does not keep an outdated one after a
  // switch. It must not be called during construction, when the later members do not exist yet.
  DataConflictController conflicts_{profiles_, *this, [this] { return CurrentProfileKey(); }};
  DataContainerControllers controllers_{properties_, conflicts_, *this};
  DataSaveController saves_{properties_, controllers_, *this};
  AutomaticSaveController automaticSaves_{properties_, controllers_, saves_};
  /// By container, in the order first asked: the callbacks of the saves that wait for the frame's
  /// end.
  OrderedMap<std::string, std::vector<ResultCallback>> savesAtFrameEnd_;
  // Declared last and therefore destroyed first, while the controllers, the waiting saves and the
  // properties still exist.
  LifetimeScope running_;
};

}  // namespace gb::Vorlen::Data
