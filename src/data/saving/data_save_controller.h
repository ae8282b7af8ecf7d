#pragma once

#include <map>

#include "data/controllers/data_container_controllers.h"
#include "data/saving/save_request_batcher.h"

namespace gb::Vorlen::Data {

/// Decides how each save request is carried out: at once, or through the batcher when its container
/// batches its saves or is being saved already. Every callback is called exactly once.
///
/// While a property's change of container is unsaved, a save of either container saves both, the
/// destination first, so that the property is never stored in neither.
class DataSaveController : public virtual Trackable {
 public:
  DataSaveController(Properties& properties, DataContainerControllers& controllers,
                     SaveEvents& events)
      : properties_(properties), controllers_(controllers), events_(events) {}

  /// Once every controller exists. `SaveAll` leaves the internal container out.
  void Initialize(std::string internalContainerKey, const std::string& batcherTypeName);
  /// Saves whatever is still queued.
  void Deinitialize();

  void SaveAll(bool isImmediate, ResultCallback callback);
  void SaveContainer(const std::string& containerKey, bool isImmediate, ResultCallback callback);
  void SaveProperty(const std::string& propertyKey, bool isImmediate, ResultCallback callback);

  // For the batcher: these never queue.
  void SaveContainerExplicit(DataContainerController& controller, bool isImmediate,
                             ResultCallback callback);
  void SavePropertiesExplicit(const PropertyRecords& records, bool isImmediate,
                              ResultCallback callback);

 private:
  bool MustBatch(const DataContainerController& controller) const;
  bool HasUnsavedMove(const std::string& containerKey) const {
    return properties_.WasPropertyMovedToOrFromContainer(containerKey);
  }
  void SetSaveStatus(const std::string& containerKey, bool isSaving);
  void Flush(const std::string& containerKey, bool isImmediate);
  ResultCallback ThenFlush(const std::string& containerKey, bool isImmediate,
                           ResultCallback callback);

  void SaveAllProperties(DataContainerController& controller, bool isImmediate,
                         ResultCallback callback);
  void SavePropertyExplicit(DataContainerController& controller, const PropertyRecord& record,
                            bool isImmediate, ResultCallback callback);
  void SavePropertyGroups(const PropertyRecords& records, bool isImmediate,
                          ResultCallback callback);
  void SavePropertyGroup(const std::string& containerKey, const PropertyRecords& group,
                         bool isImmediate, ResultCallback callback);
  void PerformMovedPropertiesSave(bool isImmediate, ResultCallback callback);
  /// The containers that the moves involve, each after those that its properties move to.
  std::vector<std::string> DestinationsFirst(const std::vector<PropertyMove>& moves) const;

  void RaiseContainerResult(const std::string& containerKey, bool success) const;
  void RaisePropertyResult(const std::string& propertyKey, bool success) const;

  Properties& properties_;
  DataContainerControllers& controllers_;
  SaveEvents& events_;
  std::shared_ptr<SaveRequestBatcher> saveRequestBatcher_;
  std::string internalContainerKey_;
  /// By container key: the saves of the container, and of groups of its properties.
  std::map<std::string, int> savesInFlight_;
};

}  // namespace gb::Vorlen::Data
