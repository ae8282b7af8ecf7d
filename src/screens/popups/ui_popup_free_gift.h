#pragma once

#include "screens/popups/reward_popup.h"

namespace gb {

/// Offers the next locked object for a social login.
class UIPopupFreeGift final : public RewardPopup {
 public:
  UIPopupFreeGift();

 private:
  void SetParameters() override;
  void Grant(bool offerTaken) override;

  ui::Label& textItemName_;
  theme::Button& buttonClaimForFB_;
};

}  // namespace gb
