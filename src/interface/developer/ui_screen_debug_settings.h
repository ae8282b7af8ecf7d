#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/fwd.h"
#include "interface/navigation/ui_screen.h"

namespace gb {

/// For developers and testers: presets, switches, free currency and a wipe of the progress. Nothing
/// in the game leads here.
class UIScreenDebugSettings : public UIScreen {
 public:
  UIScreenDebugSettings();

  void AnimateIn(bool ignoreAnimations) override;
  void AnimateOut(bool ignoreAnimations) override;
  void OnBackKey() override { Hide(); }

  void Hide();
  /// Makes an edited custom physics preset take effect, if it is the chosen one.
  void RefreshCustomQuality();

 private:
  /// Of which one is on.
  using ToggleGroup = std::vector<ui::Toggle*>;

  void OnEnable() override;
  /// `topic` names the toggles' nodes, and the captions are terms, `columns` to a row.
  void AddChoices(ui::Box& page, std::string_view topic, const char* titleTerm,
                  std::span<const char* const> captions, ToggleGroup& group,
                  std::function<void(int)> choose, int columns);
  void AddQualityChoices(ui::Box& page);
  void AddSwitches(ui::Box& page);
  void AddGrants(ui::Box& grid);
  void AddActions(ui::Box& grid);
  void StepBackground(int step);

  ToggleGroup buttonsToggleQualityGraphics_;
  ToggleGroup buttonsToggleQualityPhysics_;
  ui::Toggle* buttonToggleSfx_;
  ui::Toggle* buttonToggleVibrations_;
  ui::Toggle* buttonToggleFps_;
  /// The toggles are being set by the screen, not by the player.
  bool togglesSetup_ = true;
  int currentBkgId_ = 0;
};

}  // namespace gb
