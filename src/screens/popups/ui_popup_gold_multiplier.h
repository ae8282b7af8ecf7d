#pragma once

#include "screens/popups/reward_popup.h"

namespace gb {

/// Offers the timed gold bonus for a video or, the very first time, perhaps as a free try. The
/// bonus starts as the offer is taken.
class UIPopupGoldMultiplier final : public RewardPopup {
 public:
  UIPopupGoldMultiplier();

 private:
  static bool TryIsActive();

  void SetParameters() override;
  void Grant(bool offerTaken) override;
  void ClaimForAd();

  ui::Label& textOfflineTime_;
  ui::Label& textBonusMultiplier_;
  theme::Button& buttonClaimForAd_;
  ui::Box& containerWatchAd_;
};

}  // namespace gb
