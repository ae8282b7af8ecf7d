#pragma once

#include "game/ports/game_ports.h"
#include "interface/navigation/ui_popup.h"
#include "screens/unlock/unlocked_item_layout.h"

namespace gb {

/// Celebrates a new object with its turning model, and can share a picture of that.
class UIPopupUnlockedItem final : public UIPopup, public UnlockedItemPort {
 public:
  UIPopupUnlockedItem();

  /// The model is made when the popup opens, so an unlock may arrive while it is still up.
  void SetupUnlockedItem(int itemId) override { itemId_ = itemId; }

  void AnimateIn(bool ignoreAnimations) override;
  void AnimateInFinished() override;
  void AnimateOutFinished() override;

 private:
  void OnDismiss() override;
  void OnDisable() override;
  void CreatePreview();
  void StartShare();
  /// Lays the popup out for the square picture, or back again.
  void PoseForPicture(bool posing);

  UnlockedItemLayout layout_;
  int itemId_ = 0;
};

}  // namespace gb
