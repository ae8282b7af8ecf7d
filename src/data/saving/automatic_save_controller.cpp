#include "data/saving/automatic_save_controller.h"

#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/utility/component_host_service.h"

namespace gb::Vorlen::Data {

void AutomaticSaveController::AttachSaveEvents() {
  Log::Info("Attaching automatic save events..");
  minimalKeys_.clear();
  aggressiveKeys_.clear();
  for (const DataContainerController* controller : controllers_.Controllers()) {
    const SavingMode mode = controller->Configuration().savingMode;
    if (mode == SavingMode::Minimal || mode == SavingMode::Aggresive) {
      minimalKeys_.push_back(controller->Key());
    }
    if (mode == SavingMode::Aggresive) {
      aggressiveKeys_.insert(controller->Key());
    }
  }
  if (minimalKeys_.empty()) {
    return;
  }

  Log::InfoFormat("Attaching automatic save events for '{0}' minimal containers.",
                  minimalKeys_.size());
  Core::ComponentHost()->ApplicationPause.Subscribe(attachment_, [this](bool pause) {
    if (pause) {
      SaveContainers();
    }
  });
  Core::ComponentHost()->ApplicationQuit.Subscribe(attachment_, [this] { SaveContainers(); });
  if (aggressiveKeys_.empty()) {
    return;
  }

  Log::InfoFormat("Attaching automatic save events for '{0}' aggressive containers.",
                  aggressiveKeys_.size());
  properties_.PropertyCreated.Subscribe(
      attachment_, [this](const PropertyRecord& record) { OnPropertyCreated(record); });
  properties_.PropertyRemoved.Subscribe(attachment_, [this](const PropertyRecord& record) {
    record->property->SmartPropertyValueChanged.Unsubscribe(attachment_);
  });
  for (const std::string& containerKey : aggressiveKeys_) {
    for (const auto& [key, record] : controllers_.Find(containerKey)->GetContainerProperties()) {
      Watch(record);
    }
  }
}

void AutomaticSaveController::DetachSaveEvents() {
  attachment_.Reset();
}

void AutomaticSaveController::UpdateConfigSettings() {
  const auto isUpToDate = [this](const auto* controller) { return IsUpToDate(*controller); };
  if (!std::ranges::all_of(controllers_.Controllers(), isUpToDate)) {
    DetachSaveEvents();
    AttachSaveEvents();
  }
}

// A container that goes from aggressive to minimal keeps its extra saves until the next attachment.
bool AutomaticSaveController::IsUpToDate(const DataContainerController& controller) const {
  const bool isSavedOnPause = std::ranges::count(minimalKeys_, controller.Key()) > 0;
  switch (controller.Configuration().savingMode) {
    case SavingMode::Minimal:
      return isSavedOnPause;
    case SavingMode::Aggresive:
      return aggressiveKeys_.contains(controller.Key());
    case SavingMode::ManualOnly:
      break;
  }
  return !isSavedOnPause;
}

void AutomaticSaveController::SaveContainers() {
  for (const std::string& containerKey : std::vector(minimalKeys_)) {
    saveController_.SaveContainer(containerKey, true, nullptr);
  }
}

void AutomaticSaveController::OnPropertyCreated(const PropertyRecord& record) {
  if (aggressiveKeys_.contains(record->CurrentDataContainerKey())) {
    SaveProperty(*record, "it was just created");
    Watch(record);
  }
}

void AutomaticSaveController::Watch(const PropertyRecord& record) {
  // The registry keeps the record until it is removed, which ends the subscription.
  record->property->SmartPropertyValueChanged.Subscribe(
      attachment_, [this, watched = record.get()](ISmartProperty& /*property*/) {
        SaveProperty(*watched, "its value changed");
      });
}

void AutomaticSaveController::SaveProperty(const PropertyData& record, const char* reason) {
  Log::InfoFormat("Saving property '{0}' in container '{1}' because {2}.", record.key,
                  record.CurrentDataContainerKey(), reason);
  saveController_.SaveProperty(std::string(record.key), true, nullptr);
}

}  // namespace gb::Vorlen::Data
