/*
 * Creates the manager, the popup and the bar, and joins them by events alone, so that neither
 * panel has to know the other.
 */
#include "challenges/build_challenges.h"

#include "challenges/bar/ui_challenge_bar.h"
#include "challenges/popup/ui_popup_challenges.h"
#include "challenges/rules/challenge_manager.h"

namespace gb {

void BuildChallenges(Node& root) {
  root.AddChild("Challenge Manager").Add<ChallengeManager>();
  auto& popup = Panels::Add<UIPopupChallenges>(InterfaceLayer::Popups, "challenges");
  auto& bar = Panels::Add<UIChallengeBar>(InterfaceLayer::Hud, "challengeBar");

  Panels::onPrepareUiComponents.Subscribe(bar, [&bar] { bar.Prepare(true); });
  // The cycle of a match: the popup begins it, the bar shows and plays it, the popup sums it up,
  // and only then does the bar hide.
  popup.MatchBegun.Subscribe(&bar, &UIChallengeBar::Show);
  bar.MatchFinished.Subscribe(&popup, &UIPopupChallenges::ShowMatchSummary);
  // An unclaimed match goes straight to the summary, without the bar's Show.
  ChallengeManager::OnUnclaimedMatch.Subscribe(&popup, &UIPopupChallenges::ShowMatchSummary);
  popup.MatchSummaryShown.Subscribe(&bar, &UIChallengeBar::Hide);
}

}  // namespace gb
