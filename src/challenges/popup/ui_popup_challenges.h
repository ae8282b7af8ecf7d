#pragma once

#include "base/event.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/ui_popup.h"

namespace gb {

class UIChallengeClaims;
class UIChallengeLobby;
class UIChallengeSummary;
class UIChallengesLeaderboardController;
class UIChallengesMatchSummaryController;
class UIChallengesSetup;
class UIOpponentSearch;
class UITweensChallenges;
struct VideoOffer;

/// The one popup of the challenge mode. It picks a view, fills it from its sections, and leads from
/// the leaderboard into a match.
///
/// Closing it is what settles things, by whichever way it is closed: a summary pays its reward, and
/// a found opponent begins the match. So a spent entry always leads to its match.
class UIPopupChallenges final : public UIPopup, public ChallengesEntryPort {
 public:
  enum class ChallengeViewMode : int {
    Setup,
    Unavailable,
    Leaderboard,
    SummaryMatch,
    SummaryChallenge,
  };

  UIPopupChallenges();

  /// Starts a challenge that is ready.
  void ChooseViewMode() override;
  /// Opens on the match that has just ended, as soon as nothing else is in the way.
  void ShowMatchSummary();

  void AnimateIn(bool ignoreAnimations) override;
  void AnimateInFinished() override;

  /// The popup is leaving, and the match is to take over the game screen.
  Event<> MatchBegun;
  /// The match is to give the game screen back.
  Event<> MatchSummaryShown;

 private:
  /// What the player is waiting for.
  enum class Pending { Nothing, Video, Opponent, Match };

  void OnEnable() override;
  void OnDisable() override;
  bool CanDismiss() const override;
  void OnDismiss() override;

  void AddSections();
  void WireSections();
  bool IsSummary() const;
  void SetupChallengeViewMode(ChallengeViewMode mode);
  void SetupFrame();
  void PrepareSections();
  void RefreshChallengePopup();
  void GoBack();

  void TryToChallenge();
  void Challenge();
  void OnOpponentFound();
  void ClaimForAd();
  void WatchVideo(VideoOffer offer, Action onSuccess);

  UITweensChallenges& tweensController_;
  ui::Box& containerPopup_;
  ui::Label* textScreenHeader_;
  UIChallengesSetup* challengesSetup_;
  UIChallengeLobby* lobby_;
  UIChallengesLeaderboardController* challengesLeaderboardController_;
  UIOpponentSearch* opponentSearch_;
  UIChallengesMatchSummaryController* matchSummaryController_;
  UIChallengeSummary* challengeSummary_;
  UIChallengeClaims* claims_;

  ChallengeViewMode nextChallengeViewMode_ = ChallengeViewMode::Unavailable;
  ChallengeViewMode currentChallengeViewMode_ = ChallengeViewMode::Unavailable;
  Pending pending_ = Pending::Nothing;
  bool adSuccess_ = false;
};

}  // namespace gb
