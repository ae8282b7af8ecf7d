#pragma once

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb::theme {
class Button;
}

namespace gb::ReviviZi {

class UIPopIn;
class UIProgressBar;
class UITiledImageTweener;

/// Opens the auto-shred popup. It shows the time left, or invites to earn some; while it only
/// invites, it comes and goes.
class UIButtonAutoShred : public ui::Widget {
 public:
  enum class AutoShredState { NotSet, Empty, Fill };

  UIButtonAutoShred();

  /// Shows the button in that state, which must not be `NotSet`.
  void Setup(AutoShredState state);
  void TweenInButton();
  void TweenOutButton();

 private:
  void OnEnable() override;
  void OnDisable() override { whileEnabled_.Reset(); }
  void SetButtonState();
  void SetProgressBar(int time, float progress);
  void Enter(AutoShredState state);
  void HideButtonAndShowAgain();

  UIPopIn* popIn_;
  theme::Button* button_;
  ui::Label* textTimeAdditional_;
  ui::Label* textAutoShredding_;
  ui::Label* textTimeCurrent_;
  UIProgressBar* progressBarTime_;
  UITiledImageTweener* tiledImageTweener_;
  LifetimeScope whileEnabled_;
  AutoShredState currentAutoShredState_ = AutoShredState::NotSet;
};

}  // namespace gb::ReviviZi
