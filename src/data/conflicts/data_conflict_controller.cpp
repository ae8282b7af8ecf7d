/*
 * Gathers the conflicts that several container controllers find in overlapping checks into one
 * DataConflict, signals it, and announces the outcome once every container has reported.
 * pendingDataConflict_ collects until the last running check ends; pendingStatus_ then counts
 * results from the signal to the last report. Between the two, containers may be initialized so
 * that handlers can read both sides. The controllers have to be connected before they start
 * checking, or their conflicts go unnoticed here.
 */
#include "data/conflicts/data_conflict_controller.h"

#include "data/containers/data_container_utility.h"
#include "data/controllers/data_container_controller.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::Data {
namespace {

using DataContainerUtility::DataContainers;

constexpr const char* kLegacyStep = "SignalDataConflictLegacy";
constexpr const char* kFinishStep = "DataContainerControllerOnDataConflictResolutionFinished";

void AddUninitialized(DataContainers& containers, const DataContainerConflict& conflict) {
  const DataContainers more =
      DataContainerUtility::SelectUninitializedDataContainers(conflict.ConflictingContainers());
  containers.insert(containers.end(), more.begin(), more.end());
}

// Only logs; the callers raise the event either way.
void ReportIfUnheard(const EventBase& event, const char* step, const char* eventName) {
  if (!event.HasSubscribers()) {
    Log::ErrorFormat(
        "{0} {1} Data Conflict occured, but {2} event is not subscribed to. This will cause "
        "unexpected behaviour of data. Make sure you subscribe to {2} event at initialization.",
        "DataService", step, eventName);
  }
}

}  // namespace

void DataConflictController::InitializeConflictResolution(DataContainerController& controller,
                                                          Lifetime connection) {
  // Copied into the callbacks below, which need it to tell whose conflict or result has arrived.
  const std::string key = controller.Key();
  // Each check holds the lock from its start to its end, so checks that overlap are treated as one
  // round.
  controller.WillCheckDataConflict.Subscribe(connection, [this] { dataConflictCheck_.Raise(); });
  controller.DataConflictChecked.Subscribe(connection, [this] { OnDataConflictChecked(); });
  // A controller has to raise this before its DataConflictChecked; the round may close there, and
  // a later conflict would wait for the next one. The first conflict of a round creates the shared
  // object.
  controller.DataConflict.Subscribe(
      connection, [this, key](const auto& pairs, const auto& choices) {
        if (!pendingDataConflict_) {
          pendingDataConflict_ = std::make_shared<DataConflict>();
        }
        pendingDataConflict_->dataContainersConflicts.Set(
            key, std::make_shared<DataContainerConflict>(profiles_, pairs, choices));
      });
  controller.DataConflictResolutionFinished.Subscribe(
      connection, [this, key](bool requiresCoreRestart, const std::string& error) {
        OnResolutionFinished(key, requiresCoreRestart, error);
      });
}

void DataConflictController::OnDataConflictChecked() {
  dataConflictCheck_.Release();
  // If A finds a conflict and ends while B is still checking, this returns; when B ends, the
  // conflicts of both go out together. A round without conflicts ends here.
  if (dataConflictCheck_.IsLocked() || !pendingDataConflict_) {
    return;
  }
  // Emptied before the initialization starts, so that a conflict found meanwhile opens a new
  // object and does not alter the one being signalled.
  const auto conflict = std::exchange(pendingDataConflict_, nullptr);
  DataContainers containers;
  // Walking the configurations makes their order the order of initialization. Only containers that
  // ask for it are prepared here.
  for (const auto& configuration : configurations_) {
    const auto* containerConflict = conflict->dataContainersConflicts.Find(configuration->key);
    if (configuration->initializeConflictingContainers && containerConflict != nullptr) {
      AddUninitialized(containers, **containerConflict);
    }
  }
  DataContainerUtility::InitializeContainersSequentially(
      std::move(containers), true, Guard(this, [this, conflict](bool prepared) {
        SignalPendingDataConflict(conflict, prepared);
      }));
}

void DataConflictController::SignalPendingDataConflict(
    const std::shared_ptr<DataConflict>& conflict, bool prepared) {
  // The status has to exist before anyone can answer, as an answer may bring its result back at
  // once and OnResolutionFinished drops results that have no status.
  pendingStatus_.emplace(conflict->dataContainersConflicts.Keys());
  if (!prepared) {
    Log::Error("Failed to initialize container during conflict resolution.");
    // Failure is the answer for every container here, and neither event is raised.
    conflict->ConflictResolutionFailed();
    return;
  }
  // Both events offer the same conflict objects, so for each container the first answer counts,
  // whichever event it came through.
  SignalDataConflictLegacy(conflict);
  ReportIfUnheard(events_.DataConflict, "SignalPendingDataConflict", "DataConflict");
  events_.DataConflict.Raise(conflict);
}

void DataConflictController::SignalDataConflictLegacy(
    const std::shared_ptr<DataConflict>& conflict) {
  if (!events_.DataConflictLegacy.HasSubscribers()) {
    return;
  }
  Log::Info(kLegacyStep);
  const std::string profileKey = currentProfileKey_();
  DataContainers containers;
  for (const auto& [key, containerConflict] : conflict->dataContainersConflicts) {
    // A single container without a conflict in the current profile ends the legacy signal for all
    // of them. The caller still raises DataConflict.
    if (!containerConflict->ProfileConflictExists(profileKey)) {
      Log::Error(
          "Unable to resolve conflict. DataConflictLegacy does not support projects with multiple "
          "profiles. Use DataConflict instead.");
      return;
    }
    // Unlike the preparation in OnDataConflictChecked, this takes in every container, whatever its
    // initializeConflictingContainers says. Those prepared there are no longer uninitialized and
    // are not selected again.
    AddUninitialized(containers, *containerConflict);
  }
  Log::InfoFormat("{0} initialize '{1}' before signaling DataConflictLegacy.", kLegacyStep,
                  containers.size());

  const auto signal = [this, conflict, profileKey](bool initialized) {
    Log::InfoFormat("{0} initialize result is '{1}'.", kLegacyStep, initialized);
    if (!initialized) {
      conflict->ConflictResolutionFailed();
    }
    for (const auto& [key, each] : conflict->dataContainersConflicts) {
      // Raised once per container, so a handler answers each on its own. The answers hold their
      // own shared pointer and can be called after this loop has ended.
      events_.DataConflictLegacy.Raise({key, each->GetCurrentReadOnlyDataContainer(profileKey),
                                        each->GetAlternativeReadOnlyDataContainer(profileKey),
                                        [each = each] { each->UseCurrentData(); },
                                        [each = each] { each->UseAlternativeData(); }});
    }
  };
  DataContainerUtility::InitializeContainersSequentially(std::move(containers), true,
                                                         Guard(this, signal));
}

void DataConflictController::OnResolutionFinished(const std::string& containerKey,
                                                  bool requiresCoreRestart,
                                                  const std::string& error) {
  Log::InfoFormat("{0} called for data container '{1}' with error = '{2}'", kFinishStep,
                  containerKey, error);
  // A result can only be counted between the signal of a conflict and its last report.
  if (!pendingStatus_) {
    Log::ErrorFormat("{0} status object is null. This should never happen", kFinishStep);
    return;
  }
  pendingStatus_->Report(containerKey, requiresCoreRestart, error);
  Log::InfoFormat("{0} status object updated. Resolution status is '{1}/{2}'.", kFinishStep,
                  pendingStatus_->ResolvedConflictsCount(),
                  pendingStatus_->ConflictingDataContainersKeys().size());
  if (pendingStatus_->IsFinished()) {
    // Taken out before the event is raised, so a handler sees no pending status, and one set for a
    // new conflict during the event is not wiped afterwards.
    const DataConflictResolutionStatus status = *std::exchange(pendingStatus_, std::nullopt);
    ReportIfUnheard(events_.DataConflictResolutionFinished, kFinishStep,
                    "DataConflictResolutionFinished");
    events_.DataConflictResolutionFinished.Raise(status);
  }
}

}  // namespace gb::Vorlen::Data
