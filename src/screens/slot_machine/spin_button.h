#pragma once

#include "interface/theme/theme.h"
#include "interface/widgets/ui_button_scale.h"

namespace gb {

/// The big push button of the slot machine. Held for a moment, it stays down and reads "Stop".
class SpinButton final : public ui::Widget {
 public:
  SpinButton();

  /// Its `Pressed` comes before the same press ends an auto-hold.
  ui::Button& Control() const { return control_; }
  ReviviZi::UIButtonScale& Press() const { return *buttonScaleSpin_; }

  /// The next press goes all the way down, or only a little.
  void SetDeepPress(bool deep, bool afterThisPress = false);

  /// It has been switched on or off.
  Event<bool> onAutoHold;

 private:
  void OnEnable() override;
  void ActivateAutoHold();
  void DeactivateAutoHold();
  void SwapLabels(ui::Group& leaving, ui::Group& coming);

  ui::Button& control_;
  ReviviZi::UIButtonScale* buttonScaleSpin_;
  ui::Group* imageButtonSpinTextSpin_;
  ui::Group* imageButtonSpinTextStop_;
};

}  // namespace gb
