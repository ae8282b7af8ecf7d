#pragma once

#include <span>
#include <string>

#include "engine/ui/fwd.h"
#include "game/settings/physics_quality_data.h"
#include "interface/navigation/ui_screen.h"

namespace gb {

/// Edits the custom physics preset, in front of the developer screen. Closing it saves the preset,
/// which takes effect when it is next applied.
class UIScreenDebugSettingsCustomPhysics : public UIScreen {
 public:
  UIScreenDebugSettingsCustomPhysics();

  void OnBackKey() override { Hide(); }
  void Hide();

 private:
  struct Row {
    ui::Button* decrease = nullptr;
    ui::Button* increase = nullptr;
    ui::Label* value = nullptr;
  };

  /// How the name of a value is shown.
  using Spelling = std::string (*)(std::string_view name);

  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

  Row AddRow(const std::string& setting, std::string titleTerm);
  /// `direction` is the step of the increase button, and `firstSpelling` lasts until the first
  /// step.
  template <class Enum>
  void MakeStepper(const Row& row, Enum& value, std::span<const char* const> names, int direction,
                   Spelling firstSpelling);
  void AddKnifeRows();
  void AddFragmentRows();
  void AddCollisionSwitch();
  void SetFixedTimestep(float seconds);
  void SetMaximumAllowedTimestep(float seconds);

  ui::Box& rows_;
  PhysicsQualityData edited_;
  Row fixedTimestep_;
  Row maximumAllowedTimestep_;
};

}  // namespace gb
