#include "data/saving/save_request_batcher.h"

#include "data/saving/data_save_controller.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::Data {
namespace {

void CallAll(const std::vector<ResultCallback>& callbacks, bool success) {
  for (const ResultCallback& callback : callbacks) {
    CallIfSet(callback, success);
  }
}

}  // namespace

void SaveRequestBatcher::Initialize(const std::vector<DataContainerController*>& controllers,
                                    DataSaveController& saveController) {
  saveController_ = &saveController;
  for (DataContainerController* controller : controllers) {
    const DataContainerConfiguration& configuration = controller->Configuration();
    containerBatchInfos_[controller->Key()] = {controller, configuration.enableSaveBatching,
                                               configuration.saveBatchingDuration};
  }
}

void SaveRequestBatcher::SaveAllBatchedRequests() {
  for (const std::string& containerKey : batchedSaveContainerCalls_.Keys()) {
    SaveBatchedRequestsForContainer(containerKey, true);
  }
  SaveProperties(std::exchange(batchedSavePropertyCalls_, {}), true);
}

void SaveRequestBatcher::QueueContainerSave(const std::string& containerKey, bool isImmediate,
                                            ResultCallback callback) {
  batchedSaveContainerCalls_[containerKey].push_back(std::move(callback));
  if (isImmediate) {
    Log::InfoFormat("Saving all batched request immediately for container '{0}'", containerKey);
    CancelBatchAndSave(containerKey);
  } else {
    Log::InfoFormat("Batching save container request for container '{0}'", containerKey);
    BeginBatchIfNeeded(containerKey);
  }
}

void SaveRequestBatcher::QueuePropertySave(const PropertyRecord& record, bool isImmediate,
                                           ResultCallback callback) {
  batchedSavePropertyCalls_[record].push_back(std::move(callback));
  if (isImmediate) {
    Log::InfoFormat("Saving all batched request immediately for container of property '{0}'",
                    record->key);
    CancelBatchAndSave(record->CurrentDataContainerKey());
  } else {
    Log::InfoFormat("Batching save property request for property '{0}'", record->key);
    BeginBatchIfNeeded(record->CurrentDataContainerKey());
  }
}

void SaveRequestBatcher::BeginBatchIfNeeded(const std::string& containerKey) {
  ContainerBatchInfo& batch = containerBatchInfos_.at(containerKey);
  if (!batch.resolveAutomatically || batch.cancelBatch) {
    return;
  }
  batch.cancelBatch = BeginBatch(batch.batchDuration, Guard(this, [this, &batch, containerKey] {
                                   batch.cancelBatch = nullptr;
                                   SaveBatchedRequestsForContainer(containerKey, false);
                                 }));
}

void SaveRequestBatcher::CancelBatchAndSave(const std::string& containerKey) {
  CallOnce(containerBatchInfos_.at(containerKey).cancelBatch);
  SaveBatchedRequestsForContainer(containerKey, true);
}

void SaveRequestBatcher::SaveBatchedRequestsForContainer(const std::string& containerKey,
                                                         bool isImmediate) {
  PropertyRequests propertyRequests = TakePropertyRequests(containerKey);
  const Callbacks* containerRequests = batchedSaveContainerCalls_.Find(containerKey);
  if (containerRequests == nullptr) {
    return SaveProperties(std::move(propertyRequests), isImmediate);
  }
  const auto answer = [propertyRequests, callbacks = *containerRequests](bool success) {
    for (const auto& [record, propertyCallbacks] : propertyRequests) {
      CallAll(propertyCallbacks, success);
    }
    CallAll(callbacks, success);
  };
  batchedSaveContainerCalls_.Remove(containerKey);
  Log::InfoFormat("Executing batched save call for container '{0}'", containerKey);
  saveController_->SaveContainerExplicit(*containerBatchInfos_.at(containerKey).controller,
                                         isImmediate, answer);
}

SaveRequestBatcher::PropertyRequests SaveRequestBatcher::TakePropertyRequests(
    const std::string& containerKey) {
  PropertyRequests taken;
  for (auto& [record, callbacks] : std::exchange(batchedSavePropertyCalls_, {})) {
    const bool isTaken = record->CurrentDataContainerKey() == containerKey;
    (isTaken ? taken : batchedSavePropertyCalls_).Add(record, std::move(callbacks));
  }
  return taken;
}

void SaveRequestBatcher::SaveProperties(PropertyRequests requests, bool isImmediate) {
  if (requests.empty()) {
    return;
  }
  saveController_->SavePropertiesExplicit(requests.Keys(), isImmediate, [requests](bool success) {
    for (const auto& [record, callbacks] : requests) {
      CallAll(callbacks, success);
    }
  });
}

}  // namespace gb::Vorlen::Data
