/*
 * Shows the state of the challenge around the leaderboard, with its countdowns and the button into
 * a match. Prepare picks the texts for a running or a waiting challenge and, while one runs, sets
 * up the button from the entries left. While the widget is enabled, the manager's time event keeps
 * the countdowns fresh through SetTimes. A click on the button only raises ChallengeClicked, and
 * the owner decides what follows.
 */
#include "challenges/popup/ui_challenge_lobby.h"

#include <fmt/core.h>

#include "challenges/popup/countdown_text.h"
#include "challenges/rules/challenge_manager.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_watch_ad_text.h"
#include "screens/popups/claim_buttons.h"

namespace gb {
namespace {

namespace Terms = ScriptTerms::Challenges;

constexpr float kLineWidth = 800;

/// The gold runs to the end of the line, so the time stands last in every language.
std::string GoldenTime(TimeSpan left) {
  // A day and an hour left, for example, reads "1d 1h 0m" in gold.
  return "<color=#FEE433>" + CountdownText(left);
}

ui::Label& AddLine(ui::NodeRef parent, std::string name, float size) {
  return ui::AddLabel(parent, std::move(name), theme::Lettering(size))
      .SingleLine()
      .Size(kLineWidth, size * 1.4f);
}

}  // namespace

UIChallengeLobby::UIChallengeLobby() {
  ui::AddImage(this, "containerRibbonIncentive", "rounded")
      .Shaded(theme::kNight.bottom, theme::kNight.top)
      .Size(0, 190)
      .Dock(ui::kTop, 0, -12)
      .StretchX(36);
  textRibbonHeader_ = &AddLine(this, "textRibbonHeader", 42).At(ui::kTop, 0, -88);
  // Shares its spot with textRibbonChallengeNext_ below; Prepare shows one and hides the other.
  textRibbonChallengeActive_ = &AddLine(this, "textRibbonChallengeActive", 48)
                                    .Term(Terms::ChallengeEnd)
                                    .At(ui::kTop, 0, -166);
  textRibbonChallengeNext_ = &AddLine(this, "textRibbonChallengeNext", 48)
                                  .Term(Terms::NextChallenge)
                                  .At(ui::kTop, 0, -166);
  textComeBackIncentive_ = &AddLine(this, "textComeBackIncentive", 60)
                                .Term(Terms::ComeBackIncentive)
                                .At(ui::kBottom, 0, 164);

  // The button, its video hint and the note under it share one group, so they fade and stop taking
  // clicks together.
  containerEntry_ = &ui::AddGroup(this, "containerEntry");
  buttonChallenge_ = &theme::AddButton(containerEntry_, "buttonChallenge")
                          .Size(620, 146)
                          .At(ui::kBottom, 0, 180)
                          .LabelName("textButtonChallenge")
                          .OnClick(this, [this] { ChallengeClicked.Raise(); });
  watchAdTextChallenge_ = &AddWatchAdHint(buttonChallenge_, "watchAdTextChallenge");
  watchAdTextChallenge_->With<ReviviZi::UIWatchAdText>(false);
  textNextFreeChallenge_ = &AddLine(containerEntry_, "textNextFreeChallenge", 40)
                                .Term(Terms::NextFreeChallenge)
                                .At(ui::kBottom, 0, 76);
}

void UIChallengeLobby::Prepare(bool challengeIsRunning) {
  GetBox().Show();
  textRibbonHeader_->Term(challengeIsRunning ? Terms::ChallengesIncentive
                                             : Terms::ChallengesUnavailableIncentive);
  textRibbonChallengeActive_->Show(challengeIsRunning);
  textRibbonChallengeNext_->Show(!challengeIsRunning);
  textComeBackIncentive_->Show(!challengeIsRunning);
  // Undoes TweenOutButtonChallenge, which leaves the group transparent and deaf to the pointer.
  containerEntry_->Show(challengeIsRunning).SetAlpha(1);
  containerEntry_->SetTakesPointer(true);
  // The entries matter only while the group is visible, so the button is left as it was between
  // challenges.
  if (challengeIsRunning) {
    SetupButtonChallenge();
  }
  // Fills the countdowns at once, without waiting for the next time event.
  SetTimes();
}

void UIChallengeLobby::TweenOutButtonChallenge() {
  // Clicks are shut off before the fade begins, so the button cannot be pressed again while it is
  // still partly visible.
  containerEntry_->SetTakesPointer(false);
  ui::FadeTo(*containerEntry_, 0, ProjectConstants::tweenTimeOut, Ease::InOutSine);
}

void UIChallengeLobby::OnEnable() {
  // OnTimeChange belongs to the class and not to an instance, so this subscription is paired with
  // the one removed in OnDisable. A hidden lobby gets no updates.
  ChallengeManager::OnTimeChange.Subscribe(this, &UIChallengeLobby::SetTimes);
}

void UIChallengeLobby::OnDisable() {
  ChallengeManager::OnTimeChange.Unsubscribe(this);
}

void UIChallengeLobby::SetupButtonChallenge() {
  const ChallengeManager& manager = ChallengeManager::Instance();
  // Free and video entries are counted together. With 3 free and 5 video entries a day, of which
  // all 3 free and 1 video entry are used, available is 4 and the button reads 4/8.
  const int most = SaturatingAdd(manager.Settings().freeEntries, manager.Settings().adsEntries);
  const int available = SaturatingAdd(manager.CurrentFreeEntries(), manager.CurrentAdsEntries());
  // Free entries go first: a video is asked for only once none are left and a video entry remains.
  const bool needsVideo = available > 0 && manager.CurrentFreeEntries() <= 0;

  const std::string icon =
      needsVideo ? fmt::format("{} ", ProjectConstants::fontSpriteVideoAd) : "";
  buttonChallenge_->Text(fmt::format("{}{} {}/{}", icon,
                                     ScriptLocalization::Challenges::Challenge(), available, most));
  buttonChallenge_->SetTone(available > 0 ? theme::kGreen : theme::kGrey);
  if (available > 0) {
    buttonChallenge_->Notification().Activate(true, false, true, false, false);
  } else {
    buttonChallenge_->Notification().Deactivate();
  }

  // The wait for the next free entry is told only when no entry of either kind is left.
  textNextFreeChallenge_->Show(available <= 0);
  // Hidden by default; when the next entry costs a video, UIWatchAdText decides whether the hint
  // shows.
  watchAdTextChallenge_->Hide();
  if (needsVideo) {
    watchAdTextChallenge_->GetNode().Get<ReviviZi::UIWatchAdText>()->CheckVisibility();
  }
}

void UIChallengeLobby::SetTimes() {
  const ChallengeManager& manager = ChallengeManager::Instance();
  // All three times are set, whichever labels are visible, so a label is up to date when Prepare
  // shows it. The parameter names must match the placeholders in the localized terms.
  textRibbonChallengeNext_->SetParameter("CHALLENGE_START_IN",
                                         GoldenTime(manager.TimeToNextChallenge()));
  textRibbonChallengeActive_->SetParameter("CHALLENGE_END_TIME",
                                           GoldenTime(manager.TimeToChallengeFinish()));
  textNextFreeChallenge_->SetParameter("CHALLENGE_TIME", GoldenTime(manager.TimeToDayChange()));
}

}  // namespace gb
