#pragma once

#include <string>

#include "base/date_time.h"
#include "interface/theme/theme.h"

namespace gb {

/// "1h 30m", "25m" or "9m 5s".
std::string FreeItemTimeText(TimeSpan left);

/// Unlocks the next object for a video, and between two offers counts down to the next.
class UIFreeUnlockButton final : public ui::Widget {
 public:
  UIFreeUnlockButton();

 private:
  enum class ButtonState { Active, Passive, Disabled };

  void OnEnable() override;
  void OnDisable() override;

  /// Disables it instead while there is no video, or nothing left to unlock.
  void SetButtonInState(ButtonState state, bool force);
  void SetTimeLeft(TimeSpan left);
  void OnTimeLoad();
  void ClaimForAd();

  ui::Box& containerActiveState_;
  theme::Button& buttonClaimForAd_;
  ui::Image& containerPassiveState_;
  ui::Label& textAvailableIn_;
  ButtonState currentState_ = ButtonState::Passive;
  LifetimeScope subscriptions_;
};

}  // namespace gb
