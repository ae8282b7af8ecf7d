#pragma once

#include "base/event.h"
#include "engine/ui/ui.h"

namespace gb {

namespace theme {
class Button;
}

/// What stands around the leaderboard: above it the state of the challenge with its countdown, and
/// below it the way into a match, or else the reason why there is none.
class UIChallengeLobby : public ui::Widget {
 public:
  /// What it needs of the popup's top and bottom.
  static constexpr float kTopHeight = 212;
  static constexpr float kBottomHeight = 270;

  UIChallengeLobby();

  void Prepare(bool challengeIsRunning);
  /// For the opponent search, which takes the button's place.
  void TweenOutButtonChallenge();

  Event<> ChallengeClicked;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetupButtonChallenge();
  void SetTimes();

  ui::Label* textRibbonHeader_;
  ui::Label* textRibbonChallengeActive_;
  ui::Label* textRibbonChallengeNext_;
  ui::Label* textComeBackIncentive_;
  ui::Group* containerEntry_;
  theme::Button* buttonChallenge_;
  ui::Label* watchAdTextChallenge_;
  ui::Label* textNextFreeChallenge_;
};

}  // namespace gb
