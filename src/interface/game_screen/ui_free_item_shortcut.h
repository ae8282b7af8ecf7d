#pragma once

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb::theme {
class Button;
}

namespace gb::ReviviZi {

class UIPopIn;

/// Offers the next object for a video once its timer has run out. While offered, it comes and goes.
class UIFreeItemShortcut : public ui::Widget {
 public:
  enum class ButtonState { Active, Disabled };

  UIFreeItemShortcut();

  /// Moves below the game screen's buttons on the right; without `refresh` also off the screen.
  void SetButtonPosition(bool refresh);
  /// With no object left to unlock, the state is always `Disabled`.
  void SetButtonInState(ButtonState state, bool force);
  ButtonState CurrentState() const { return currentState_; }
  /// Sends an offered button away for a while.
  void TryToHideButtonAndShowAgain();

 private:
  void OnEnable() override;
  void OnDisable() override { whileEnabled_.Reset(); }
  void OnTimeLoad();
  void SetParameters();
  void OnClick();
  void ClaimForAd();
  bool CanShow() const;
  void ShowWhenPossible();
  void TweenInButton();

  UIPopIn* popIn_;
  theme::Button* buttonClaimForAd_;
  ui::Image* imageItem_;
  LifetimeScope whileEnabled_;
  ButtonState currentState_ = ButtonState::Disabled;
};

}  // namespace gb::ReviviZi
