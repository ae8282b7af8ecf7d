/*
 * Passes the answer to a conflict on to the callbacks of each container, finds the two sides of
 * the data for a profile, and tallies the results. DataConflict spreads one answer over its
 * DataContainerConflict objects, each of which takes only its first. What came of the answers is
 * counted separately, in DataConflictResolutionStatus.
 */
#include "data/conflicts/data_conflict.h"

#include <algorithm>

#include "framework/logging/log.h"

namespace gb::Vorlen::Data {

void DataContainerConflict::Resolve(Action choice) {
  // The flag is set before the callback runs, so an answer given from inside the callback does
  // nothing. The choice is a parameter of its own and stays alive even if the callback drops this
  // conflict.
  if (!std::exchange(isResolved_, true)) {
    CallIfSet(choice);
  }
}

// The pairs are filed under a profile's uniqueIdentifier, not its key: for key "p1" with
// identifier "u7" the lookup uses "u7". The default profile is filed under the empty string.
const ConflictingDataContainers* DataContainerConflict::Find(
    const OptionalProfileKey& profileKey) const {
  if (!profileKey) {
    return containers_.Find("");
  }
  const ProfileDefinition* profile = profiles_.GetProfile(*profileKey);
  // An unknown profile gives null just as a profile without a conflict does; only the log tells
  // them apart.
  if (profile == nullptr) {
    Log::ErrorFormat("Profile with id '{0}' not found. Unable to get container.", *profileKey);
    return nullptr;
  }
  return containers_.Find(profile->uniqueIdentifier);
}

std::shared_ptr<IReadonlyDataContainer> DataContainerConflict::GetCurrentReadOnlyDataContainer(
    const OptionalProfileKey& profileKey) const {
  const ConflictingDataContainers* pair = Find(profileKey);
  return pair != nullptr ? pair->currentDataContainer : nullptr;
}

std::shared_ptr<IReadonlyDataContainer> DataContainerConflict::GetAlternativeReadOnlyDataContainer(
    const OptionalProfileKey& profileKey) const {
  const ConflictingDataContainers* pair = Find(profileKey);
  return pair != nullptr ? pair->alternativeDataContainer : nullptr;
}

bool DataConflict::IsResolved() const {
  // True as well when there are no containers at all.
  return std::ranges::all_of(dataContainersConflicts,
                             [](const auto& entry) { return entry.second->IsResolved(); });
}

void DataConflict::AnswerAll(void (DataContainerConflict::*answer)()) const {
  // A copy, as an answer may lead whoever holds this conflict to drop it.
  for (const auto conflicts = dataContainersConflicts; const auto& [key, conflict] : conflicts) {
    // std::invoke calls through the shared pointer, and the copied map keeps each conflict alive
    // during its answer. Containers answered earlier ignore this one.
    std::invoke(answer, conflict);
  }
}

std::shared_ptr<IReadonlyDataContainer> DataConflict::GetCurrentReadOnlyDataContainer(
    const std::string& dataContainerKey, const OptionalProfileKey& profileKey) const {
  const auto* conflict = dataContainersConflicts.Find(dataContainerKey);
  return conflict != nullptr ? (*conflict)->GetCurrentReadOnlyDataContainer(profileKey) : nullptr;
}

std::shared_ptr<IReadonlyDataContainer> DataConflict::GetAlternativeReadOnlyDataContainer(
    const std::string& dataContainerKey, const OptionalProfileKey& profileKey) const {
  const auto* conflict = dataContainersConflicts.Find(dataContainerKey);
  return conflict != nullptr ? (*conflict)->GetAlternativeReadOnlyDataContainer(profileKey)
                             : nullptr;
}

// A failure counts as a result too: with two containers of which one fails, the status is finished
// at 2 of 2 but not successful. One request for a restart holds, whatever the later reports say.
void DataConflictResolutionStatus::Report(const std::string& containerKey, bool requiresCoreRestart,
                                          const std::string& error) {
  ++resolvedCount_;
  isCoreRestartRequired_ |= requiresCoreRestart;
  if (!error.empty()) {
    errors_.Set(containerKey, error);
  }
}

std::string DataConflictResolutionStatus::GetDataContainerConflictResolutionError(
    const std::string& containerKey) const {
  const std::string* error = errors_.Find(containerKey);
  return error != nullptr ? *error : "";
}

}  // namespace gb::Vorlen::Data
