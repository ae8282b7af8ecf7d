/*
 * Runs the challenges popup: one panel whose sections are swapped to suit the current view mode.
 * ChooseViewMode or ShowMatchSummary sets the mode for the next opening, AnimateIn uses it up, and
 * RefreshChallengePopup follows the schedule while the popup is open. pending_ tells what is under
 * way, a video, the search or a match about to begin, and holds back refreshes and dismissal
 * accordingly. Matches start and prizes are paid in OnDismiss, so buttons that lead there merely
 * dismiss the popup.
 */
#include "challenges/popup/ui_popup_challenges.h"

#include "challenges/leaderboard/ui_challenges_leaderboard_controller.h"
#include "challenges/popup/ui_challenge_claims.h"
#include "challenges/popup/ui_challenge_lobby.h"
#include "challenges/popup/ui_challenge_summary.h"
#include "challenges/popup/ui_challenges_match_summary_controller.h"
#include "challenges/popup/ui_challenges_setup.h"
#include "challenges/popup/ui_opponent_search.h"
#include "challenges/popup/ui_tweens_challenges.h"
#include "challenges/rules/challenge_manager.h"
#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "game/loop/game_manager.h"
#include "interface/navigation/panels_manager.h"
#include "interface/overlays/ui_touch_blocker.h"
#include "interface/theme/theme.h"
#include "platform/device/device.h"
#include "screens/popups/video_offer.h"

namespace gb {
namespace {

using enum UIPopupChallenges::ChallengeViewMode;
using ViewMode = UIPopupChallenges::ChallengeViewMode;
namespace Terms = ScriptTerms::Challenges;

constexpr float kWidth = 1020;
constexpr float kListMargin = 52;

// What differs in the panel between view modes. SetupFrame uses the mode as an index into kFrames,
// so a new mode needs its row at the same position.
struct Frame {
  const char* headerTerm;
  float height;
  float headerY;
  float closeHintY;
};

/// In the order of `ChallengeViewMode`.
constexpr Frame kFrames[] = {{Terms::WhatsYourNickname, 984, 2, -443},
                             {Terms::ShreddingChallenge, 1362, 37, -632},
                             {Terms::NewChallenge, 1362, 37, -632},
                             {Terms::ChallengeWin, 1362, 2, -632},
                             {Terms::ChallengeSummary, 1362, 2, -632}};

ChallengeManager& Manager() {
  return ChallengeManager::Instance();
}

/// Starts a challenge that is ready, once the prize of the last one has been claimed: a prize that
/// waits is shown first, however long ago its challenge ended.
ViewMode FollowSchedule() {
  if (Manager().State() == ChallengeManager::ChallengeState::RewardCollect) {
    return SummaryChallenge;
  }
  if (Manager().ChallengeIsReadyToStart()) {
    // Choosing the view has an effect here: the challenge counts as started from this call on.
    // Call this function only when its result will be shown.
    Manager().OnChallengeStarted();
    return Leaderboard;
  }
  // With exactly zero time left the challenge is already unavailable.
  return Manager().TimeToChallengeFinish() > TimeSpan{} ? Leaderboard : Unavailable;
}

// Sections start hidden; SetupChallengeViewMode decides which of them come up.
template <class Section, class... Args>
Section* AddSection(ui::Box& popup, std::string name, Args&&... args) {
  return &ui::AddBox(popup, std::move(name)).Hide().With<Section>(std::forward<Args>(args)...);
}

}  // namespace

// The panel is built inside the content of tweensController_, so that member must be declared
// before containerPopup_. The first height is provisional, as SetupFrame sets it for each view.
UIPopupChallenges::UIPopupChallenges()
    : UIPopup(PopupId::Challenges),
      tweensController_(GetNode().Add<UITweensChallenges>()),
      containerPopup_(theme::AddPanel(tweensController_.Content(), "containerPopup", kWidth,
                                      kFrames[0].height)) {
  Panels::challengesEntry.Connect(this);
  AddSections();
  WireSections();
}

void UIPopupChallenges::AddSections() {
  ui::Box& popup = containerPopup_;
  // The lobby's banner hangs from behind the ribbon.
  lobby_ = AddSection<UIChallengeLobby>(popup, "lobby");
  textScreenHeader_ = &theme::AddRibbon(popup, "textScreenHeader");
  challengesSetup_ = AddSection<UIChallengesSetup>(popup, "sectionSetup");
  opponentSearch_ = AddSection<UIOpponentSearch>(popup, "sectionOpponentSearch");
  challengesLeaderboardController_ =
      AddSection<UIChallengesLeaderboardController>(popup, "sectionLeaderboard");
  challengeSummary_ = AddSection<UIChallengeSummary>(popup, "sectionSummaryChallenge");
  claims_ = AddSection<UIChallengeClaims>(popup, "claims");
  // Takes the ribbon's label by reference, so the ribbon has to exist by now.
  matchSummaryController_ = AddSection<UIChallengesMatchSummaryController>(
      popup, "sectionSummaryMatch", *textScreenHeader_);

  // The search and the leaderboard fill the same space between the lobby's top and bottom, so one
  // can replace the other while the lobby stays.
  for (ui::Box* middle :
       {&opponentSearch_->GetBox(), &challengesLeaderboardController_->GetBox()}) {
    middle->Inset(kListMargin, UIChallengeLobby::kTopHeight, kListMargin,
                  UIChallengeLobby::kBottomHeight);
  }
}

void UIPopupChallenges::WireSections() {
  tweensController_.Dimmer().With<ui::Button>().Clicked.Subscribe(this, &UIPopupChallenges::GoBack);
  challengesSetup_->ContinueClicked.Subscribe(this, &UIPopupChallenges::RefreshChallengePopup);
  lobby_->ChallengeClicked.Subscribe(this, &UIPopupChallenges::TryToChallenge);
  opponentSearch_->Found.Subscribe(this, &UIPopupChallenges::OnOpponentFound);
  // Raised by the button and by the end of the countdown. Both dismiss the popup, and OnDismiss
  // starts the match.
  opponentSearch_->Play.Subscribe(this, &UIPopup::DismissPopup);
  claims_->ClaimClicked.Subscribe(this, &UIPopup::DismissPopup);
  claims_->ClaimForAdClicked.Subscribe(this, &UIPopupChallenges::ClaimForAd);
}

void UIPopupChallenges::OnEnable() {
  // RefreshView belongs to the class and not to an instance, so the popup listens only while it is
  // enabled.
  ChallengeManager::RefreshView.Subscribe(this, &UIPopupChallenges::RefreshChallengePopup);
}

void UIPopupChallenges::OnDisable() {
  ChallengeManager::RefreshView.Unsubscribe(this);
  // OnDismiss leaves pending_ as it is. If Match survived until the next opening, refreshes would
  // be ignored and closing would begin another match.
  pending_ = Pending::Nothing;
}

// Opening.

void UIPopupChallenges::ChooseViewMode() {
  using ProjectConstants::ppChallengeFirstRun;
  // A missing entry reads as 1, the first run. The flag is cleared at once, so the nickname is
  // asked for a single time, whether or not one is entered.
  const bool isFirstRun = platform::Prefs().GetInt(ppChallengeFirstRun, 1) == 1;
  platform::Prefs().SetInt(ppChallengeFirstRun, 0);
  // A summary left unclaimed by an earlier run comes first.
  nextChallengeViewMode_ = isFirstRun                    ? Setup
                           : Manager().MatchSummaryDue() ? SummaryMatch
                                                         : FollowSchedule();
}

void UIPopupChallenges::ShowMatchSummary() {
  // Only this summary ends the match, so it does not queue: it could lose its place to another.
  if (PanelsManager::Instance().CurrentViewType() != ViewType::Screen) {
    // Tries again until a screen is the current view.
    CallAfter("ShowMatchSummary", 0, [this] { ShowMatchSummary(); });
    return;
  }
  nextChallengeViewMode_ = SummaryMatch;
  PanelsManager::Instance().ShowPopup(PopupId::Challenges);
}

void UIPopupChallenges::AnimateIn(bool ignoreAnimations) {
  // A choice holds for one opening, so that no summary can come up, and pay, a second time.
  SetupChallengeViewMode(std::exchange(nextChallengeViewMode_, Unavailable));
  UIPopup::AnimateIn(ignoreAnimations);
}

void UIPopupChallenges::AnimateInFinished() {
  UIPopup::AnimateInFinished();
  // Claim buttons wait until the popup has arrived.
  if (IsSummary()) {
    claims_->ClaimButtonsDelayedShow();
  }
}

// The views.

bool UIPopupChallenges::IsSummary() const {
  // These two views pay when dismissed, so they show no close hint, ignore GoBack and are not
  // replaced by a refresh.
  return currentChallengeViewMode_ == SummaryMatch || currentChallengeViewMode_ == SummaryChallenge;
}

void UIPopupChallenges::SetupChallengeViewMode(ChallengeViewMode mode) {
  // Set first, because SetupFrame, PrepareSections and IsSummary all read it.
  currentChallengeViewMode_ = mode;
  // A video watched for one prize must not count for the next.
  adSuccess_ = false;
  for (const ui::Widget* section : std::initializer_list<const ui::Widget*>{
           challengesSetup_, lobby_, challengesLeaderboardController_, opponentSearch_,
           matchSummaryController_, challengeSummary_, claims_}) {
    section->GetBox().Hide();
  }
  SetupFrame();
  PrepareSections();
  if (IsSummary()) {
    GameAudio::Play(SoundClips::congratulationsPopup);
  }
}

void UIPopupChallenges::SetupFrame() {
  const Frame& frame = kFrames[static_cast<int>(currentChallengeViewMode_)];
  containerPopup_.SetHeight(frame.height);
  textScreenHeader_->Term(frame.headerTerm);
  // The label is a child of the ribbon, so the parent is moved to take both along.
  ui::Box& ribbon = *textScreenHeader_->GetNode().Parent()->Get<ui::Box>();
  ribbon.SetAnchoredY(frame.headerY);
  tweensController_.CloseHint().Show(!IsSummary()).At(0, frame.closeHintY);
}

void UIPopupChallenges::PrepareSections() {
  switch (currentChallengeViewMode_) {
    case Setup:
      challengesSetup_->Prepare();
      break;
    // Both modes use the same two sections and differ only in the flags, which are opposite: the
    // leaderboard is told when there is no challenge, the lobby when there is one.
    case Unavailable:
    case Leaderboard:
      challengesLeaderboardController_->Prepare(currentChallengeViewMode_ == Unavailable);
      lobby_->Prepare(currentChallengeViewMode_ == Leaderboard);
      break;
    case SummaryMatch:
      matchSummaryController_->Prepare();
      claims_->Offer(ChallengeReward::ForMatch());
      MatchSummaryShown.Raise();
      break;
    case SummaryChallenge: {
      // The place, and with it the prize, is settled by drawing up the standings.
      Manager().GetCurrentRanking();
      const ChallengeReward reward = ChallengeReward::ForChallenge();
      challengeSummary_->Prepare(Manager().MyPlayer(), reward.baseVcValue);
      claims_->Offer(reward);
      break;
    }
  }
}

// A reward that is on show, a video and a spent entry all outlast a change in the schedule.
void UIPopupChallenges::RefreshChallengePopup() {
  if (IsSummary() || pending_ != Pending::Nothing) {
    return;
  }
  // While the popup moves, wait to see whether it is coming or going.
  if (!IsOpen()) {
    // Each pass checks everything afresh. The wait ends when the popup is open, or when it has
    // been disabled.
    CallAfter("RefreshChallengePopup", 0, [this] {
      if (IsActiveAndEnabled()) {
        RefreshChallengePopup();
      }
    });
    return;
  }
  SetupChallengeViewMode(FollowSchedule());
  // The popup is open already, so AnimateInFinished will not come to show the buttons.
  if (IsSummary()) {
    claims_->ClaimButtonsDelayedShow();
  }
}

// Closing.

void UIPopupChallenges::GoBack() {
  // A tap beside a summary does nothing; it is left through its claim buttons.
  if (!IsSummary()) {
    DismissPopup();
  }
}

bool UIPopupChallenges::CanDismiss() const {
  // Pending::Match is let through, since dismissing is then the way into the match.
  return pending_ != Pending::Video && pending_ != Pending::Opponent;
}

void UIPopupChallenges::OnDismiss() {
  if (pending_ == Pending::Match) {
    // After a press on Play the countdown is still running, and would raise Play again while the
    // popup closes.
    opponentSearch_->ChallengeStarted();
    GameManager::Instance().RespawnNewObject();
    MatchBegun.Raise();
  }
  if (currentChallengeViewMode_ == SummaryChallenge) {
    Manager().OnRewardCollected();
  }
  if (currentChallengeViewMode_ == SummaryMatch) {
    Manager().OnMatchSummaryClaimed();
  }
  if (IsSummary()) {
    // adSuccess_ is true only if ClaimForAd has seen its video through; the plain claim button
    // leaves it false.
    claims_->Grant(adSuccess_);
  }
  AnimateOut(false);
}

// Into a match.

void UIPopupChallenges::TryToChallenge() {
  // Challenge sets this mode, so another press during the search is ignored.
  if (GameManager::Instance().CurrentGameMode() == GameMode::Challenge) {
    return;
  }
  // Free entries are used up before those that cost a video. With neither left, the press does
  // nothing.
  if (Manager().CurrentFreeEntries() > 0) {
    Challenge();
  } else if (Manager().CurrentAdsEntries() > 0) {
    WatchVideo({VideoVariant::ChallengeInitiation, Analytics::AdSource::challengeInitiation},
               [this] { Challenge(); });
  }
}

void UIPopupChallenges::Challenge() {
  // A refused entry leaves the popup as it was.
  if (!Manager().EnterToChallenge()) {
    return;
  }
  // The entry is spent, so from here until OnOpponentFound the popup can be neither dismissed nor
  // refreshed, and touches are blocked.
  pending_ = Pending::Opponent;
  Panels::touchBlocker->Enable(true);
  GameManager::Instance().SetCurrentGameMode(GameMode::Challenge);
  challengesLeaderboardController_->HideLeaderboard();
  // The search has no view mode of its own; it takes the leaderboard's place within the current
  // one.
  opponentSearch_->TweenShowSearch(*Manager().CurrentOpponent());
  lobby_->TweenOutButtonChallenge();
  ui::FadeTo(tweensController_.CloseHint(), 0, ProjectConstants::tweenTimeOut, Ease::InOutSine);
}

void UIPopupChallenges::OnOpponentFound() {
  // Dismissing is allowed again and now means starting the match.
  pending_ = Pending::Match;
  Panels::touchBlocker->Disable(true);
}

// Videos.

void UIPopupChallenges::ClaimForAd() {
  const Analytics::AdSource source = currentChallengeViewMode_ == SummaryMatch
                                         ? Analytics::AdSource::challengeMatchSummary
                                         : Analytics::AdSource::challengeEnd;
  WatchVideo({VideoVariant::ChallengeReward, source}, [this] {
    // Set before dismissing, because OnDismiss passes it on to Grant.
    adSuccess_ = true;
    DismissPopup();
  });
}

void UIPopupChallenges::WatchVideo(VideoOffer offer, Action onSuccess) {
  const auto succeed = [this, onSuccess = std::move(onSuccess)] {
    // Cleared before onSuccess runs: CanDismiss refuses while a video is pending, which would stop
    // ClaimForAd, and Challenge sets a pending state of its own that must not be overwritten.
    pending_ = Pending::Nothing;
    onSuccess();
  };
  const auto fail = [this] {
    pending_ = Pending::Nothing;
    // The schedule may have moved on meanwhile.
    RefreshChallengePopup();
  };
  // Set before Watch, so that a callback arriving at once is not overruled by it.
  pending_ = Pending::Video;
  offer.holdsBonus = true;
  offer.Watch(this, succeed, fail);
}

}  // namespace gb
