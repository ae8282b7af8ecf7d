#pragma once

#include <set>

#include "data/saving/data_save_controller.h"

namespace gb::Vorlen::Data {

/// Saves without being asked, as each container's `SavingMode` says. All its saves are immediate.
class AutomaticSaveController {
 public:
  AutomaticSaveController(Properties& properties, DataContainerControllers& controllers,
                          DataSaveController& saveController)
      : properties_(properties), controllers_(controllers), saveController_(saveController) {}

  /// Of the properties that are loaded, only those that are there already are watched.
  void AttachSaveEvents();
  void DetachSaveEvents();
  /// Attaches anew if the saving modes no longer match.
  void UpdateConfigSettings();

 private:
  bool IsUpToDate(const DataContainerController& controller) const;
  void SaveContainers();
  void OnPropertyCreated(const PropertyRecord& record);
  void Watch(const PropertyRecord& record);
  void SaveProperty(const PropertyData& record, const char* reason);

  Properties& properties_;
  DataContainerControllers& controllers_;
  DataSaveController& saveController_;
  /// Saved on pause and quit; the aggressive ones are among them.
  std::vector<std::string> minimalKeys_;
  std::set<std::string> aggressiveKeys_;
  LifetimeScope attachment_;
};

}  // namespace gb::Vorlen::Data
