#include "data/saving/data_save_controller.h"

#include "data/saving/timed_batchers.h"
#include "framework/core/exceptions.h"
#include "framework/logging/log.h"
#include "framework/types/reflection_utility.h"
#include "framework/utility/extension_methods.h"

namespace gb::Vorlen::Data {
namespace {

std::shared_ptr<SaveRequestBatcher> CreateBatcher(const std::string& typeName) {
  const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(typeName);
  if (auto batcher = ReflectionUtility::CreateInstance<SaveRequestBatcher>(type)) {
    return batcher;
  }
  Exceptions::Throw(std::runtime_error(
      type == nullptr
          ? fmt::format("Could not find type '{}'.", typeName)
          : fmt::format("Could not create instance of save request batcher of type '{}'.",
                        type->ShortName())));
  return std::make_shared<TaskSaveRequestBatcher>();
}

}  // namespace

void DataSaveController::Initialize(std::string internalContainerKey,
                                    const std::string& batcherTypeName) {
  internalContainerKey_ = std::move(internalContainerKey);
  saveRequestBatcher_ = CreateBatcher(batcherTypeName);
  saveRequestBatcher_->Initialize(controllers_.Controllers(), *this);
}

void DataSaveController::Deinitialize() {
  if (saveRequestBatcher_) {
    saveRequestBatcher_->SaveAllBatchedRequests();
  }
}

// Routing

void DataSaveController::SaveAll(bool isImmediate, ResultCallback callback) {
  std::vector<DataContainerController*> batched;
  std::vector<DataContainerController*> direct;
  bool movesFirst = false;
  for (DataContainerController* controller : controllers_.Controllers()) {
    if (controller->Key() == internalContainerKey_) {
      continue;
    }
    if (MustBatch(*controller)) {
      batched.insert(batched.begin(), controller);
    } else if (HasUnsavedMove(controller->Key())) {
      movesFirst = true;
    } else {
      direct.push_back(controller);
    }
  }

  const auto queue = [=, this](DataContainerController* controller, ResultCallback report) {
    saveRequestBatcher_->QueueContainerSave(controller->Key(), isImmediate, std::move(report));
  };
  const auto save = [=, this](DataContainerController* controller, ResultCallback report) {
    SaveAllProperties(*controller, isImmediate, ThenFlush(controller->Key(), isImmediate, report));
  };
  const Step saveMoves = [=, this](ResultCallback next) {
    movesFirst ? PerformMovedPropertiesSave(isImmediate, next) : next(true);
  };
  const Step saveDirect = [=](ResultCallback next) {
    Log::Info("Save all properties");
    ForEachTogether(direct, save, next);
  };
  RunTogether({[=](ResultCallback report) { ForEachTogether(batched, queue, report); },
               [=](ResultCallback report) {
                 RunInSequence({saveMoves, saveDirect}, report);
               }},
              std::move(callback));
}

void DataSaveController::SaveContainer(const std::string& containerKey, bool isImmediate,
                                       ResultCallback callback) {
  Log::InfoFormat("Save Data Container '{0}'", containerKey);
  DataContainerController* controller = controllers_.Find(containerKey);
  if (controller == nullptr) {
    Log::ErrorFormat("Unknown Data Container '{0}'", containerKey);
    CallIfSet(callback, false);
  } else if (MustBatch(*controller)) {
    saveRequestBatcher_->QueueContainerSave(containerKey, isImmediate, std::move(callback));
  } else {
    SaveContainerExplicit(*controller, isImmediate, std::move(callback));
  }
}

void DataSaveController::SaveProperty(const std::string& propertyKey, bool isImmediate,
                                      ResultCallback callback) {
  Log::InfoFormat("Save Data Property '{0}'", propertyKey);
  const PropertyRecord record = properties_.GetPropertyData(propertyKey);
  if (!record) {
    Log::WarningFormat("Property '{0}' not found.", propertyKey);
    return CallIfSet(callback, false);
  }
  const std::string containerKey = record->CurrentDataContainerKey();
  DataContainerController* controller = controllers_.Find(containerKey);
  if (containerKey.empty()) {
    Log::WarningFormat("Property '{0}' is a temporary property and as such cannot be saved.",
                       propertyKey);
    CallIfSet(callback, false);
  } else if (controller == nullptr) {
    Log::ErrorFormat("Cannot save property '{0}' because data container '{1}' does not exist.",
                     propertyKey, containerKey);
    CallIfSet(callback, false);
  } else if (MustBatch(*controller)) {
    saveRequestBatcher_->QueuePropertySave(record, isImmediate, std::move(callback));
  } else {
    SavePropertyExplicit(*controller, record, isImmediate, std::move(callback));
  }
}

bool DataSaveController::MustBatch(const DataContainerController& controller) const {
  const auto inFlight = savesInFlight_.find(controller.Key());
  return saveRequestBatcher_ && (controller.Configuration().enableSaveBatching ||
                                 (inFlight != savesInFlight_.end() && inFlight->second > 0));
}

void DataSaveController::SetSaveStatus(const std::string& containerKey, bool isSaving) {
  const int total = savesInFlight_[containerKey] += isSaving ? 1 : -1;
  Log::InfoFormat("Set save status of '{0}' to '{1}'. Total '{2}'.", containerKey, isSaving, total);
}

void DataSaveController::Flush(const std::string& containerKey, bool isImmediate) {
  if (saveRequestBatcher_) {
    saveRequestBatcher_->SaveBatchedRequestsForContainer(containerKey, isImmediate);
  }
}

ResultCallback DataSaveController::ThenFlush(const std::string& containerKey, bool isImmediate,
                                             ResultCallback callback) {
  return [=, this](bool success) {
    CallIfSet(callback, success);
    Flush(containerKey, isImmediate);
  };
}

// Containers

void DataSaveController::SaveContainerExplicit(DataContainerController& controller,
                                               bool isImmediate, ResultCallback callback) {
  const std::string key = controller.Key();
  Log::InfoFormat("Save Data Container Explicit '{0}'", key);
  if (!HasUnsavedMove(key)) {
    return SaveAllProperties(controller, isImmediate, ThenFlush(key, isImmediate, callback));
  }
  PerformMovedPropertiesSave(isImmediate, [this, key, callback](bool success) {
    RaiseContainerResult(key, success);
    CallIfSet(callback, success);
  });
}

void DataSaveController::SaveAllProperties(DataContainerController& controller, bool isImmediate,
                                           ResultCallback callback) {
  const std::string key = controller.Key();
  events_.WillSaveContainer.Raise(key);
  SetSaveStatus(key, true);
  const auto finish = [this, key, callback](bool success, const std::string& error) {
    SetSaveStatus(key, false);
    RaiseContainerResult(key, success);
    if (!success) {
      events_.DataSaveError.Raise(fmt::format(
          "DataService failed to save data container '{}' with error:\n{}.", key, error));
    }
    callback(success);
  };
  controller.SaveAllProperties(isImmediate, Guard(this, finish));
}

void DataSaveController::PerformMovedPropertiesSave(bool isImmediate, ResultCallback callback) {
  const std::vector<PropertyMove> moves = properties_.MovedProperties();
  const std::vector<std::string> keys = DestinationsFirst(moves);
  for (const std::string& key : keys) {
    SetSaveStatus(key, true);
  }
  const auto save = [=, this](const std::string& key, ResultCallback next) {
    DataContainerController* controller = controllers_.Find(key);
    controller->CanSave(Guard(this, [=, this](bool canSave) {
      canSave ? SaveAllProperties(*controller, isImmediate, next) : next(false);
    }));
  };
  ForEachInSequence(keys, save, [=, this](bool success) {
    if (success) {
      properties_.ForgetMoves(moves);
    }
    for (const std::string& key : keys) {
      SetSaveStatus(key, false);
    }
    callback(success);
    for (const std::string& key : keys) {
      Flush(key, isImmediate);
    }
  });
}

std::vector<std::string> DataSaveController::DestinationsFirst(
    const std::vector<PropertyMove>& moves) const {
  std::vector<std::string> involved;
  for (const DataContainerController* controller : controllers_.Controllers()) {
    if (HasUnsavedMove(controller->Key())) {
      involved.push_back(controller->Key());
    }
  }
  const auto destinationsOf = [&](const std::string& key) {
    std::vector<std::string> destinations;
    for (const PropertyMove& move : moves) {
      if (move.sourceKey == key && controllers_.Find(move.DestinationKey()) != nullptr) {
        destinations.push_back(move.DestinationKey());
      }
    }
    return destinations;
  };
  return ExtensionMethods::TopologicalSort(involved, destinationsOf, false, std::identity());
}

// Properties

void DataSaveController::SavePropertyExplicit(DataContainerController& controller,
                                              const PropertyRecord& record, bool isImmediate,
                                              ResultCallback callback) {
  const std::string key = record->key;
  Log::InfoFormat("Save Property Explicit '{0}'", key);
  events_.WillSaveProperty.Raise(key);
  const auto report = [this, key, callback](bool success) {
    RaisePropertyResult(key, success);
    CallIfSet(callback, success);
  };
  if (HasUnsavedMove(controller.Key())) {
    return PerformMovedPropertiesSave(isImmediate, report);
  }
  const auto finish = [=, this, containerKey = controller.Key()](bool success,
                                                                 const std::string& error) {
    report(success);
    if (!error.empty()) {
      events_.DataSaveError.Raise(
          fmt::format("DataService failed to save property '{}' with error:\n{}.", key, error));
    }
    Flush(containerKey, isImmediate);
  };
  controller.SaveProperty(record, isImmediate, Guard(this, finish));
}

void DataSaveController::SavePropertiesExplicit(const PropertyRecords& records, bool isImmediate,
                                                ResultCallback callback) {
  PropertyRecords moving;
  PropertyRecords staying;
  for (const PropertyRecord& record : records) {
    (HasUnsavedMove(record->CurrentDataContainerKey()) ? moving : staying).push_back(record);
  }
  if (moving.empty()) {
    return SavePropertyGroups(records, isImmediate, std::move(callback));
  }
  for (const PropertyRecord& record : records) {
    events_.WillSaveProperty.Raise(record->key);
  }
  PerformMovedPropertiesSave(isImmediate, [=, this](bool success) {
    for (const PropertyRecord& record : success ? moving : records) {
      RaisePropertyResult(record->key, success);
    }
    success ? SavePropertyGroups(staying, isImmediate, callback) : CallIfSet(callback, false);
  });
}

void DataSaveController::SavePropertyGroups(const PropertyRecords& records, bool isImmediate,
                                            ResultCallback callback) {
  const auto groups = GroupByContainer(records);
  const auto save = [&](const std::string& containerKey, ResultCallback report) {
    SavePropertyGroup(containerKey, *groups.Find(containerKey), isImmediate, std::move(report));
  };
  ForEachTogether(groups.Keys(), save, std::move(callback));
}

void DataSaveController::SavePropertyGroup(const std::string& containerKey,
                                           const PropertyRecords& group, bool isImmediate,
                                           ResultCallback callback) {
  DataContainerController* controller = controllers_.Find(containerKey);
  if (controller == nullptr) {
    Log::ErrorFormat("Data container with key '{0}' does not exist.", containerKey);
    return callback(false);
  }
  SetSaveStatus(containerKey, true);
  for (const PropertyRecord& record : group) {
    events_.WillSaveProperty.Raise(record->key);
  }
  Log::InfoFormat("Saving '{0}' {1} in container '{2}'", group.size(),
                  group.size() == 1 ? "property" : "properties", containerKey);
  const auto finish = [=, this](bool success, const std::string& /*error*/) {
    SetSaveStatus(containerKey, false);
    for (const PropertyRecord& record : group) {
      RaisePropertyResult(record->key, success);
    }
    callback(success);
    Flush(containerKey, isImmediate);
  };
  controller->SaveProperties(group, isImmediate, Guard(this, finish));
}

void DataSaveController::RaiseContainerResult(const std::string& containerKey, bool success) const {
  (success ? events_.SavingContainerSucceeded : events_.SavingContainerFailed).Raise(containerKey);
}

void DataSaveController::RaisePropertyResult(const std::string& propertyKey, bool success) const {
  (success ? events_.SavingPropertySucceeded : events_.SavingPropertyFailed).Raise(propertyKey);
}

}  // namespace gb::Vorlen::Data
