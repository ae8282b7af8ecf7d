/*
 * Owns one controller per configured container and routes requests to it by key, or to several
 * controllers in turn. A controller is wired to the shared events and to conflict resolution
 * before it may start, so what it raises while loading is relayed under its container's key.
 * Requests for one container look the controller up first and answer false when there is none.
 * Requests for several work on a snapshot of the controllers and fold the separate answers into
 * one callback, which may come after the method has returned.
 */
#include "data/controllers/data_container_controllers.h"

#include "data/conflicts/data_conflict_controller.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::Data {

// The order matters: the controller is stored, its events are relayed and conflict resolution is
// attached, and only then is it started. Started earlier, a container that loads at once could
// succeed, fail or meet a conflict before anyone listened. The automatic start passes no callback,
// so its outcome is known only through the events.
void DataContainerControllers::InitializeDataContainerController(
    std::shared_ptr<const DataContainerConfiguration> configuration,
    const std::string& profileIdentifier, UnreadableDataPolicy whenUnreadable) {
  const std::string key = configuration->key;
  DataContainerController& controller =
      *controllers_.Set(key, std::make_unique<DataContainerController>(
                                 configuration, profileIdentifier, properties_, whenUnreadable));
  // The target event is captured by reference and so must outlive the subscription, while the key
  // is copied, because it is a local of this method. The subscriptions last until `relays_` is
  // reset.
  const auto relay = [&](Event<>& from, KeyEvent& to) {
    from.Subscribe(relays_, [&to, key] { to.Raise(key); });
  };
  relay(controller.InitializationSucceeded, events_.ContainerInitializationSucceeded);
  relay(controller.InitializationFailed, events_.ContainerInitializationFailed);
  relay(controller.DataFormatError, events_.DataFormatError);
  conflicts_.InitializeConflictResolution(controller, relays_);
  if (configuration->initializeAutomatically) {
    InitializeDataContainer(key, nullptr);
  }
}

// The relays go first, so whatever a controller raises while it stops no longer reaches the
// service's events.
void DataContainerControllers::DeinitializeDataContainerControllers() {
  relays_.Reset();
  for (DataContainerController* controller : Controllers()) {
    controller->Deinitialize();
  }
}

std::vector<DataContainerController*> DataContainerControllers::Controllers() const {
  std::vector<DataContainerController*> controllers;
  for (const auto& [key, controller] : controllers_) {
    controllers.push_back(controller.get());
  }
  return controllers;
}

DataContainerController* DataContainerControllers::Find(const std::string& containerKey) const {
  const auto* controller = controllers_.Find(containerKey);
  return controller != nullptr ? controller->get() : nullptr;
}

// An unknown key is logged and falls through to the last return, where the pointer is null
// already. A busy controller does exist, so that branch has to return null itself. The verb only
// completes the warning.
DataContainerController* DataContainerControllers::FindIdle(const std::string& containerKey,
                                                            const char* verb) const {
  DataContainerController* controller = Find(containerKey);
  if (controller == nullptr) {
    Log::WarningFormat("Cannot {1} data container '{0}'. Container with this key not found.",
                       containerKey, verb);
  } else if (controller->IsInitializing()) {
    Log::WarningFormat("Cannot {1} data container '{0}' while it's being initialized.",
                       containerKey, verb);
    return nullptr;
  }
  return controller;
}

DataContainerController* DataContainerControllers::FindForProfile(
    const std::string& containerKey) const {
  DataContainerController* controller = Find(containerKey);
  if (controller == nullptr) {
    Log::WarningFormat("Data Container '{0}' does not exist.", containerKey);
  }
  return controller;
}

void DataContainerControllers::InitializeDataContainer(const std::string& containerKey,
                                                       ResultCallback callback) {
  DataContainerController* controller = FindIdle(containerKey, "initialize");
  if (controller == nullptr) {
    return CallIfSet(callback, false);
  }
  events_.WillInitializeContainer.Raise(containerKey);
  controller->Initialize(std::move(callback));
}

void DataContainerControllers::DeinitializeDataContainer(const std::string& containerKey,
                                                         ResultCallback callback) {
  DataContainerController* controller = FindIdle(containerKey, "deinitialize");
  if (controller != nullptr) {
    controller->Deinitialize();
  }
  // Stopping has no result of its own, so true means that an idle controller was found and told to
  // stop.
  CallIfSet(callback, controller != nullptr);
}

void DataContainerControllers::Clear(const std::string& containerKey, ResultCallback callback) {
  DataContainerController* controller = Find(containerKey);
  if (controller == nullptr) {
    Log::WarningFormat("'{0}' clear failed. Data Container '{1}' not found.", "DataService",
                       containerKey);
    return CallIfSet(callback, false);
  }
  controller->DeleteAllProperties(std::move(callback));
}

void DataContainerControllers::ClearAll(ResultCallback callback) {
  if (controllers_.empty()) {
    return CallIfSet(callback, false);
  }
  // The shared callback gets a single result, so the container that failed is named in the log
  // here. The key is copied for an answer that comes later.
  const auto clear = [](DataContainerController* controller, ResultCallback report) {
    controller->DeleteAllProperties([key = controller->Key(), report](bool success) {
      if (!success) {
        Log::ErrorFormat("Failed to delete properties in '{0}'", key);
      }
      report(success);
    });
  };
  ForEachTogether(Controllers(), clear, std::move(callback));
}

// A container that has data answers the caller itself and passes false on, which ends the
// sequence. The closing callback therefore speaks only when it gets true, and the caller is not
// answered twice. With three containers of which the second has data, the second answers "not
// empty", the third is not asked, and the closing callback stays silent.
void DataContainerControllers::GetProfileState(const ProfileDefinition& profile,
                                               ProfileStateCallback callback) {
  const auto ask = [profile, callback](DataContainerController* controller, ResultCallback next) {
    controller->IsProfileEmpty(profile.uniqueIdentifier, [=](bool success, bool isEmpty) {
      if (!isEmpty) {
        CallIfSet(callback, success, ProfileState{profile.key, false});
      }
      next(isEmpty);
    });
  };
  ForEachInSequence(Controllers(), ask, [profile, callback](bool allEmpty) {
    if (allEmpty) {
      CallIfSet(callback, true, ProfileState{profile.key, true});
    }
  });
}

void DataContainerControllers::GetProfileState(const ProfileDefinition& profile,
                                               const std::string& containerKey,
                                               ProfileStateCallback callback) {
  const auto answer = [key = profile.key, callback](bool success, bool isEmpty) {
    CallIfSet(callback, success, ProfileState{key, isEmpty});
  };
  DataContainerController* controller = FindForProfile(containerKey);
  if (controller == nullptr) {
    return answer(false, true);
  }
  controller->IsProfileEmpty(profile.uniqueIdentifier, answer);
}

// The states gather in a shared vector that outlives this method, in the order of the profiles, as
// each profile is asked after the one before it. If the run fails, the caller gets an empty list,
// not the part gathered so far.
void DataContainerControllers::CheckProfilesStatesSequential(
    std::vector<ProfileDefinition> profiles, ProfileStatesCallback callback) {
  if (!callback) {
    throw ArgumentNullException("callback");
  }
  const auto states = std::make_shared<std::vector<ProfileState>>();
  const auto check = [this, states](const ProfileDefinition& profile, ResultCallback next) {
    GetProfileState(profile, [states, next](bool success, const ProfileState& state) {
      states->push_back(state);
      next(success);
    });
  };
  ForEachInSequence(std::move(profiles), check, [states, callback](bool success) {
    callback(success, success ? *states : std::vector<ProfileState>());
  });
}

// One container is cleared after another. The first failure ends the run with false, and the
// containers cleared before it stay cleared.
void DataContainerControllers::ClearProfileData(const ProfileDefinition& profile,
                                                ResultCallback callback) {
  const auto clear = [profile](DataContainerController* controller, ResultCallback next) {
    controller->ClearProfileData(profile.uniqueIdentifier, std::move(next));
  };
  ForEachInSequence(Controllers(), clear, std::move(callback));
}

void DataContainerControllers::ClearProfileData(const ProfileDefinition& profile,
                                                const std::string& containerKey,
                                                ResultCallback callback) {
  DataContainerController* controller = FindForProfile(containerKey);
  if (controller == nullptr) {
    return CallIfSet(callback, false);
  }
  controller->ClearProfileData(profile.uniqueIdentifier, std::move(callback));
}

std::optional<std::vector<std::string>>
DataContainerControllers::SetupContainersToToDeletePropertiesAndSave(
    const PropertyRecords& records) {
  const auto groups = GroupByContainer(records);
  // All groups are checked before any is marked, so a missing container leaves no marks behind
  // that would need taking back.
  if (!std::ranges::all_of(groups, [this](const auto& group) { return Find(group.first); })) {
    Log::Warning(
        "Unable to remove all properties. Trying to remove properties from non existing "
        "containers.");
    return std::nullopt;
  }
  for (const auto& [containerKey, group] : groups) {
    Find(containerKey)->SetPropertiesToDelete(group);
  }
  return groups.Keys();
}

// The whole list goes to each controller without being grouped, so a controller also receives
// records of other containers.
void DataContainerControllers::ResetContainerPropertiesToDelete(const PropertyRecords& records) {
  for (DataContainerController* controller : Controllers()) {
    controller->ResetPropertiesToDelete(records);
  }
}

}  // namespace gb::Vorlen::Data
