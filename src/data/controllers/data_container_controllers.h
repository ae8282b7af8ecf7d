#pragma once

#include "data/controllers/data_container_controller.h"
#include "data/data_events.h"
#include "data/profiles/profiles.h"

namespace gb::Vorlen::Data {

class DataConflictController;

/// The controller of every configured container, and what is asked of several at once. A key
/// without a controller is logged and answered with false.
class DataContainerControllers {
 public:
  DataContainerControllers(Properties& properties, DataConflictController& conflicts,
                           ContainerEvents& events)
      : properties_(properties), conflicts_(conflicts), events_(events) {}

  /// Adds a controller, and starts it if its configuration says so.
  void InitializeDataContainerController(
      std::shared_ptr<const DataContainerConfiguration> configuration,
      const std::string& profileIdentifier,
      UnreadableDataPolicy whenUnreadable = UnreadableDataPolicy::Keep);
  /// The controllers stay, but nothing is heard of them any more.
  void DeinitializeDataContainerControllers();

  /// In the order in which they were added.
  std::vector<DataContainerController*> Controllers() const;
  /// Null for an unknown key.
  DataContainerController* Find(const std::string& containerKey) const;

  void InitializeDataContainer(const std::string& containerKey, ResultCallback callback);
  void DeinitializeDataContainer(const std::string& containerKey, ResultCallback callback);
  void Clear(const std::string& containerKey, ResultCallback callback);
  void ClearAll(ResultCallback callback);

  /// Asks one container after another, until one has data of the profile.
  void GetProfileState(const ProfileDefinition& profile, ProfileStateCallback callback);
  void GetProfileState(const ProfileDefinition& profile, const std::string& containerKey,
                       ProfileStateCallback callback);
  void CheckProfilesStatesSequential(std::vector<ProfileDefinition> profiles,
                                     ProfileStatesCallback callback);
  void ClearProfileData(const ProfileDefinition& profile, ResultCallback callback);
  void ClearProfileData(const ProfileDefinition& profile, const std::string& containerKey,
                        ResultCallback callback);

  /// Marks the records for deletion, and gives the containers that must now be saved. Marks none
  /// and gives nothing if one of the records has no container.
  std::optional<std::vector<std::string>> SetupContainersToToDeletePropertiesAndSave(
      const PropertyRecords& records);
  void ResetContainerPropertiesToDelete(const PropertyRecords& records);

 private:
  /// Null, and logged, for an unknown key or a controller that is busy initializing.
  DataContainerController* FindIdle(const std::string& containerKey, const char* verb) const;
  DataContainerController* FindForProfile(const std::string& containerKey) const;

  Properties& properties_;
  DataConflictController& conflicts_;
  ContainerEvents& events_;
  OrderedMap<std::string, std::unique_ptr<DataContainerController>> controllers_;
  LifetimeScope relays_;
};

}  // namespace gb::Vorlen::Data
