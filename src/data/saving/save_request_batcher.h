#pragma once

#include <map>

#include "base/callback.h"
#include "data/async_steps.h"
#include "data/properties/property_data.h"

namespace gb::Vorlen::Data {

class DataContainerController;
class DataSaveController;

/// Holds the save requests that are not carried out at once, and merges all those of a container
/// into one save whose result every caller hears. Implementations differ in how they time a batch.
class SaveRequestBatcher : public virtual Trackable {
 public:
  void Initialize(const std::vector<DataContainerController*>& controllers,
                  DataSaveController& saveController);
  /// Carries out all that is queued, immediately.
  void SaveAllBatchedRequests();

  /// An immediate request ends the container's batch and is carried out with it. Any other waits:
  /// for the batch time if the container batches its saves, or else for the next flush.
  void QueueContainerSave(const std::string& containerKey, bool isImmediate,
                          ResultCallback callback);
  void QueuePropertySave(const PropertyRecord& record, bool isImmediate, ResultCallback callback);

  /// The flush: carries out what is queued for the container.
  void SaveBatchedRequestsForContainer(const std::string& containerKey, bool isImmediate);

 protected:
  /// Calls `elapsed` on the main thread after that much real time, and gives what cancels it.
  virtual Action BeginBatch(float seconds, Action elapsed) = 0;

 private:
  using Callbacks = std::vector<ResultCallback>;
  using PropertyRequests = OrderedMap<PropertyRecord, Callbacks>;

  struct ContainerBatchInfo {
    DataContainerController* controller;
    bool resolveAutomatically;
    float batchDuration;
    /// Set while a batch is in progress.
    Action cancelBatch;
  };

  void BeginBatchIfNeeded(const std::string& containerKey);
  void CancelBatchAndSave(const std::string& containerKey);
  PropertyRequests TakePropertyRequests(const std::string& containerKey);
  void SaveProperties(PropertyRequests requests, bool isImmediate);

  DataSaveController* saveController_ = nullptr;
  std::map<std::string, ContainerBatchInfo> containerBatchInfos_;
  OrderedMap<std::string, Callbacks> batchedSaveContainerCalls_;
  PropertyRequests batchedSavePropertyCalls_;
};

}  // namespace gb::Vorlen::Data
