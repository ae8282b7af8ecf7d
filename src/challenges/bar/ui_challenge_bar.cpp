/*
 * Runs the screen from the start of a match to its end. Show locks input, clears away the ordinary
 * controls, fills in both contenders and slides the strip in; the countdown then leads to
 * StartMatch, which starts the clock and unlocks input. During the match, events from
 * ChallengeManager drive the clock, the scores and the bar. The end of the game is passed on
 * through MatchFinished, and Hide later restores the controls and parks the strip for the next
 * match.
 */
#include "challenges/bar/ui_challenge_bar.h"

#include <fmt/core.h>

#include "challenges/bar/match_countdown.h"
#include "challenges/bar/ui_challenge_bar_side.h"
#include "challenges/rules/challenge_manager.h"
#include "game/loop/game_manager.h"
#include "interface/currency/ui_virtual_currency_gold.h"
#include "interface/game_screen/ui_free_item_shortcut.h"
#include "interface/game_screen/ui_screen_game.h"
#include "interface/navigation/panels.h"
#include "interface/overlays/ui_touch_blocker.h"
#include "interface/theme/theme.h"

namespace gb {
namespace {

using namespace ProjectConstants;

// Names the tween of the bar, so that a new value or a new match can stop the one still running.
constexpr const char* kProgressId = "ChallengeProgress";
// More than the container's height of 272, so the strip clears the top edge it is docked to.
constexpr float kHiddenY = 290;
constexpr Vec2 kStripSize{1112, 252};
/// The clock turns red for the last seconds.
constexpr int kHurrySeconds = 10;

// The opponent's color is stretched over the whole bar and the player's fill lies on it, so a
// value of 0.3 leaves the other 0.7 to the opponent.
ReviviZi::UIProgressBar& AddTugOfWar(ui::NodeRef strip) {
  auto& bar = theme::AddBar(strip, "progressBarChallenge", 660, 48, theme::kOrange).At(0, -66);
  auto& rest = ui::AddImage(bar.Fill().GetNode().Parent(), "opponentShare", "bar_fill");
  rest.DetailScale(0.75f).Shaded(theme::kBlue.top, colorChallengeOpponent).Stretch();
  // First among its siblings, so that it lies behind the fill and does not cover it.
  rest.GetNode().SetSiblingIndex(0);
  // Attached to the right edge of the fill, so it moves with the border between the two shares.
  ui::AddImage(bar.Fill(), "knot", "blade").Size(72).At(ui::kMiddleRight, -6, 0);
  return bar;
}

}  // namespace

UIChallengeBar::UIChallengeBar() {
  containerChallengeBar_ =
      &ui::AddBox(this, "containerChallengeBar").Size(kStripSize.x, 272).Dock(ui::kTop);
  auto& strip =
      theme::AddCard(containerChallengeBar_, "strip", kStripSize.x, kStripSize.y, theme::kNight)
          .image.Dock(ui::kBottom);
  progressBarChallenge_ = &AddTugOfWar(strip);
  auto& clock = theme::AddWell(strip, "clock", 170, 124).At(0, 40);
  textChallengeMatchTime_ = &ui::AddLabel(clock, "textChallengeMatchTime", theme::Lettering(84))
                                 .SingleLine()
                                 .Inset(12, 4);
  imageVersus_ = &ui::AddImage(clock, "imageVersus", "versus").Size(170);
  player_ = &ui::AddBox(strip, "player").With<UIChallengeBarSide>(true);
  opponent_ = &ui::AddBox(strip, "opponent").With<UIChallengeBarSide>(false);
  countdown_ = &ui::AddBox(this, "countdown").With<MatchCountdown>();
}

// The scope is reset in OnDisable, so enabling the node again does not double the subscriptions.
void UIChallengeBar::OnEnable() {
  ChallengeManager::OnGameTimeChange.Subscribe(
      whileEnabled_, [this](int seconds) { SetTimeChallengeMatchTime(seconds); });
  ChallengeManager::OnGameScoreChange.Subscribe(
      whileEnabled_,
      [this](int mine, int theirs, float share) { SetProgress(mine, theirs, share); });
  ChallengeManager::OnGameFinish.Subscribe(whileEnabled_, [this] { MatchFinished.Raise(); });
}

// Called with true at the start and with false when Hide has finished. Only the inner container is
// hidden; the node itself stays active, so the strip keeps its subscriptions between matches.
void UIChallengeBar::Prepare(bool isInitialPrepare) {
  if (isInitialPrepare) {
    GetBox().Show();
  }
  containerChallengeBar_->Hide().Scaled(scaleButtonInitial.x).SetAnchoredY(kHiddenY);
}

void UIChallengeBar::Show() {
  // The blocker and the ban on dragging hold through the slide and the countdown, until StartMatch
  // lifts both.
  Panels::touchBlocker->Enable(true);
  GameManager::SetDragElementsEnabled(false);
  Panels::game->AnimateOut(false);
  Panels::vcCurrencyGold->TweenOutButtonVcGold();
  Panels::freeItemShortcut->TryToHideButtonAndShowAgain();

  const ChallengeManager& manager = ChallengeManager::Instance();
  player_->Setup(manager.MyPlayer());
  // The opponent is dereferenced unchecked, so a match must have been entered before Show is
  // called.
  opponent_->Setup(*manager.CurrentOpponent());
  // The clock stays blank behind the versus image until the first time event, which hides the
  // image and sets the text.
  textChallengeMatchTime_->SetText("");
  imageVersus_->Show();
  // A tween left from the last match would otherwise pull the bar away from the middle again.
  KillTweens(kProgressId);
  progressBarChallenge_->SetCurrentValue(0.5f);

  // The steps are chained through callbacks: the countdown waits for the slide to complete, and
  // the match waits for the countdown's action.
  NewSequence(this)
      .Join(ui::MoveYTo(containerChallengeBar_->Show(), 0, tweenTimeIn, Ease::OutBack))
      .Join(ui::ScaleTo(containerChallengeBar_, 1, tweenTimeIn, Ease::OutBack))
      .OnComplete([this] { countdown_->StartCountdown([this] { StartMatch(); }); });
}

void UIChallengeBar::StartMatch() {
  ChallengeManager::Instance().StartGameTimer();
  Panels::touchBlocker->Disable(true);
  GameManager::SetDragElementsEnabled(true);
}

void UIChallengeBar::Hide() {
  Panels::game->AnimateIn(false);
  Panels::vcCurrencyGold->TweenInButtonVcGold();
  GameManager::Instance().SetCurrentGameMode(GameMode::Standard);
  // Ends at the position and scale that Prepare sets, so the call on completion causes no jump; it
  // hides the container and leaves it ready for the next Show.
  NewSequence(this)
      .Join(ui::MoveYTo(containerChallengeBar_, kHiddenY, tweenTimeOut, Ease::OutQuart))
      .Join(ui::ScaleTo(containerChallengeBar_, scaleButtonInitial.x, tweenTimeOut, Ease::OutQuart))
      .OnComplete([this] { Prepare(false); });
}

void UIChallengeBar::SetTimeChallengeMatchTime(int timeSeconds) {
  imageVersus_->Hide();
  // The change comes at exactly kHurrySeconds: 11 is still gold, 10 is red.
  textChallengeMatchTime_->Tint(timeSeconds > kHurrySeconds ? colorGold : theme::kRed.top)
      .SetText(timeSeconds < 60 ? std::to_string(timeSeconds)
                                : fmt::format("{}:{}", timeSeconds / 60, timeSeconds % 60));
}

// Each side ignores a score that has not risen, so it does no harm to pass both when only one has
// changed.
void UIChallengeBar::SetProgress(int scorePlayer, int scoreOpponent, float progressBarValue) {
  player_->SetScore(scorePlayer);
  opponent_->SetScore(scoreOpponent);
  // Scores can change again within the 0.2 seconds, and two tweens would then fight over the same
  // value; the new one starts from wherever the bar is.
  KillTweens(kProgressId);
  TweenTo(progressBarChallenge_->Value(), progressBarValue, 0.2f)
      .SetEase(Ease::InSine)
      .SetId(kProgressId);
}

}  // namespace gb
