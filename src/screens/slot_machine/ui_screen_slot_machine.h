#pragma once

#include "engine/ui/fwd.h"
#include "interface/navigation/ui_screen.h"
#include "screens/unlock/unlock_host.h"

namespace gb {

namespace theme {
class Button;
}

class UISlotMachineController;

/// The screen around the slot machine, and the only way into the special shop. It cannot be left
/// while the reels turn.
class UIScreenSlotMachine final : public UIScreen, public UnlockHost {
 public:
  UIScreenSlotMachine();

  void AnimateIn(bool ignoreAnimations) override;
  void AnimateInFinished() override;
  void AnimateOut(bool ignoreAnimations) override;
  void OnBackKey() override { GoBack(false); }
  void GoBack(bool ignoreAnimations);

  /// While the special shop hides it, it need not be drawn.
  void SetCovered(bool covered);
  /// It fills the window: the scene behind may rest, and the shop's mark is brought up to date.
  void Settle();

  void OnUnlockPopupLeaving() override {}
  void OnUnlockPopupGone() override;

 private:
  void OnEnable() override;
  void OnDisable() override { subscription_.Reset(); }

  bool CanLeave() const;
  void GoToSpecialShop();
  void CheckForSpecialShopButtonNotification();
  void MarkSpecialShop();

  ui::Group& canvasGroupScreen_;
  UISlotMachineController* slotMachineController_;
  theme::Button* buttonSpecialShop_;
  LifetimeScope subscription_;
};

}  // namespace gb
