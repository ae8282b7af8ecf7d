#pragma once

#include <optional>

#include "data/containers/data_container.h"
#include "data/profiles/profiles.h"

namespace gb::Vorlen::Data {

/// No key stands for the default profile.
using OptionalProfileKey = std::optional<std::string>;

/// The differing data of one container. Only the first answer reaches its provider.
class DataContainerConflict {
 public:
  DataContainerConflict(Profiles profiles, ContainerConflicts containers, ConflictChoices choices)
      : profiles_(std::move(profiles)),
        containers_(std::move(containers)),
        choices_(std::move(choices)) {}

  bool IsResolved() const { return isResolved_; }
  void UseCurrentData() { Resolve(choices_.useCurrent); }
  void UseAlternativeData() { Resolve(choices_.useAlternative); }
  void ConflictResolutionFailed() { Resolve(choices_.resolutionFailed); }

  const ContainerConflicts& ConflictingContainers() const { return containers_; }
  bool ProfileConflictExists(const std::string& profileKey) const { return Find(profileKey); }
  /// Null when that profile has no conflict.
  std::shared_ptr<IReadonlyDataContainer> GetCurrentReadOnlyDataContainer(
      const OptionalProfileKey& profileKey = {}) const;
  std::shared_ptr<IReadonlyDataContainer> GetAlternativeReadOnlyDataContainer(
      const OptionalProfileKey& profileKey = {}) const;

 private:
  void Resolve(Action choice);
  const ConflictingDataContainers* Find(const OptionalProfileKey& profileKey) const;

  Profiles profiles_;
  ContainerConflicts containers_;
  ConflictChoices choices_;
  bool isResolved_ = false;
};

/// The conflicts that were found at the same time. An answer goes to all that have none yet.
class DataConflict {
 public:
  /// By container key.
  OrderedMap<std::string, std::shared_ptr<DataContainerConflict>> dataContainersConflicts;

  bool IsResolved() const;
  void UseCurrentData() { AnswerAll(&DataContainerConflict::UseCurrentData); }
  void UseAlternativeData() { AnswerAll(&DataContainerConflict::UseAlternativeData); }
  void ConflictResolutionFailed() { AnswerAll(&DataContainerConflict::ConflictResolutionFailed); }

  /// Null when that container or profile has no conflict.
  std::shared_ptr<IReadonlyDataContainer> GetCurrentReadOnlyDataContainer(
      const std::string& dataContainerKey, const OptionalProfileKey& profileKey = {}) const;
  std::shared_ptr<IReadonlyDataContainer> GetAlternativeReadOnlyDataContainer(
      const std::string& dataContainerKey, const OptionalProfileKey& profileKey = {}) const;

 private:
  void AnswerAll(void (DataContainerConflict::*answer)()) const;
};

/// How far the providers have come with carrying out the answers to a conflict.
class DataConflictResolutionStatus {
 public:
  explicit DataConflictResolutionStatus(std::vector<std::string> containerKeys)
      : containerKeys_(std::move(containerKeys)) {}

  void Report(const std::string& containerKey, bool requiresCoreRestart, const std::string& error);

  const std::vector<std::string>& ConflictingDataContainersKeys() const { return containerKeys_; }
  std::size_t ResolvedConflictsCount() const { return resolvedCount_; }
  bool IsFinished() const { return resolvedCount_ == containerKeys_.size(); }
  bool IsSuccessful() const { return IsFinished() && errors_.empty(); }
  bool IsCoreRestartRequired() const { return isCoreRestartRequired_; }

  bool IsDataContainerConflictResolutionSuccessful(const std::string& containerKey) const {
    return !errors_.Contains(containerKey);
  }
  /// Empty when there is none.
  std::string GetDataContainerConflictResolutionError(const std::string& containerKey) const;

 private:
  std::vector<std::string> containerKeys_;
  OrderedMap<std::string, std::string> errors_;
  std::size_t resolvedCount_ = 0;
  bool isCoreRestartRequired_ = false;
};

}  // namespace gb::Vorlen::Data
