#pragma once

#include "base/event.h"
#include "engine/ui/ui.h"

namespace gb {

class MatchCountdown;
class UIChallengeBarSide;

namespace ReviviZi {
class UIProgressBar;
}

/// The strip that replaces the game screen's controls during a match: both contenders, the clock,
/// and a tug of war between their scores. It follows the match while its node is active.
class UIChallengeBar : public ui::Widget {
 public:
  UIChallengeBar();

  /// Puts the strip out of sight; the first time, it also activates the node.
  void Prepare(bool isInitialPrepare);
  /// Takes over the screen, counts down and starts the match that was entered.
  void Show();
  /// Gives the screen back to the ordinary game.
  void Hide();

  Event<> MatchFinished;

 private:
  void OnEnable() override;
  void OnDisable() override { whileEnabled_.Reset(); }
  void StartMatch();
  void SetTimeChallengeMatchTime(int timeSeconds);
  void SetProgress(int scorePlayer, int scoreOpponent, float progressBarValue);

  ui::Box* containerChallengeBar_;
  UIChallengeBarSide* player_;
  UIChallengeBarSide* opponent_;
  ReviviZi::UIProgressBar* progressBarChallenge_;
  ui::Image* imageVersus_;
  ui::Label* textChallengeMatchTime_;
  MatchCountdown* countdown_;
  LifetimeScope whileEnabled_;
};

}  // namespace gb
