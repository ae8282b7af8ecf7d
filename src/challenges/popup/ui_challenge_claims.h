#pragma once

#include <optional>

#include "base/event.h"
#include "engine/ui/ui.h"
#include "screens/popups/claim_buttons.h"

namespace gb {

/// What a summary pays: an object, or else gold that a video multiplies.
struct ChallengeReward {
  static ChallengeReward ForMatch();
  /// By the standings as they were last drawn up.
  static ChallengeReward ForChallenge();

  std::optional<int> itemId;
  /// Before the gold upgrade.
  int baseVcValue = 0;
  int multiplier = 1;
};

/// The buttons under a summary, and the paying of its reward.
class UIChallengeClaims : public ui::Widget {
 public:
  UIChallengeClaims();

  void Offer(const ChallengeReward& reward);
  /// Starts the wait for the plain claim of gold, if that is being held back.
  void ClaimButtonsDelayedShow();
  /// Pays what was offered; call it once for each offer.
  void Grant(bool adSuccess);

  Event<> ClaimClicked;
  Event<> ClaimForAdClicked;

 private:
  void OnDisable() override { CancelAllCalls(); }

  theme::Button* buttonClaim_;
  ui::Label* textClaimValue_;
  theme::Button* buttonClaimItem_;
  MultipliedClaim claimForAd_;
  ChallengeReward reward_;
};

}  // namespace gb
