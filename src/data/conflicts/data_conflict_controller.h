#pragma once

#include "data/conflicts/data_conflict.h"
#include "data/data_events.h"
#include "framework/property/semaphore.h"

namespace gb::Vorlen::Data {

class DataContainerController;

/// Gathers the conflicts that providers report while any of them is still checking into one, hands
/// it to the application, and reports when every provider has carried out its answer.
class DataConflictController : public virtual Trackable {
 public:
  using Configurations = std::vector<std::shared_ptr<DataContainerConfiguration>>;

  DataConflictController(const Profiles& profiles, ConflictEvents& events,
                         std::function<std::string()> currentProfileKey)
      : profiles_(profiles), events_(events), currentProfileKey_(std::move(currentProfileKey)) {}

  void Initialize(Configurations configurations) { configurations_ = std::move(configurations); }
  /// Listens to the controller for as long as `connection` lives.
  void InitializeConflictResolution(DataContainerController& controller, Lifetime connection);

  /// From when the application is asked until the last provider has finished.
  bool IsResolvingConflict() const { return pendingStatus_.has_value(); }

 private:
  void OnDataConflictChecked();
  void SignalPendingDataConflict(const std::shared_ptr<DataConflict>& conflict, bool prepared);
  void SignalDataConflictLegacy(const std::shared_ptr<DataConflict>& conflict);
  void OnResolutionFinished(const std::string& containerKey, bool requiresCoreRestart,
                            const std::string& error);

  const Profiles& profiles_;
  ConflictEvents& events_;
  std::function<std::string()> currentProfileKey_;
  Configurations configurations_;
  Semaphore dataConflictCheck_;
  std::shared_ptr<DataConflict> pendingDataConflict_;
  std::optional<DataConflictResolutionStatus> pendingStatus_;
};

}  // namespace gb::Vorlen::Data
