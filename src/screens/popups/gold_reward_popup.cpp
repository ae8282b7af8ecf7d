/*
 * Runs a gold reward from opening to payment. SetParameters fixes the base value and writes it on
 * the labels, and MakeOffer then puts either the video or the login button forward. A finished
 * video or login leads to TakeOffer, and Grant does the paying with the value fixed at the
 * opening.
 */
#include "screens/popups/gold_reward_popup.h"

#include "base/number.h"
#include "game/loop/game_manager.h"
#include "game/progression/progression_manager.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_watch_ad_text.h"

namespace gb {

GoldRewardPopup::GoldRewardPopup(const Design& design, VideoOffer video,
                                 std::optional<LoginPlacement> login)
    : RewardPopup(design), video_(video), login_(login) {
  textReward_ = &AddRewardText("textReward");
  textClaimValue_ = &MakePlainClaim(PlainButton());

  claimForAd_ = MultipliedClaim::Make(AddOfferButton("buttonClaimForAd"), "textClaimForAdValue",
                                      "textMultiplier");
  claimForAd_.button->OnClick(this, [this] { ClaimForAd(); });
  watchAdInfo_ = &AddWatchAdHint(claimForAd_.button, "watchAdInfo");
  watchAdInfo_->With<ReviviZi::UIWatchAdText>();

  // Without a placement claimForFB_ keeps its null button, which SetParameters tests before it
  // writes an amount.
  if (login) {
    claimForFB_ = MultipliedClaim::Make(AddOfferButton("buttonClaimForFB"), "textClaimForFBValue",
                                        "textMultiplierFB");
    claimForFB_.button->Term(ScriptTerms::Settings::LogInWithFacebook).OnClick(this, [this] {
      ClaimForFB();
    });
  }
}

void GoldRewardPopup::SetParameters() {
  // Nothing is owed when the popup is opened by hand.
  const OwedGold* owed = Owed();
  // A debt above zero wins over the computed value: with 300 owed, 300 is shown and paid, and
  // BaseValue() is not asked.
  baseVcValue_ = owed && owed->Amount() > 0 ? owed->Amount() : BaseValue();
  textReward_->SetText(GoldText(baseVcValue_));
  textClaimValue_->SetText(GoldText(baseVcValue_));
  for (const MultipliedClaim& claim : {claimForAd_, claimForFB_}) {
    if (claim.button) {
      claim.SetAmount(baseVcValue_, Multiplier());
    }
  }
  claimForAd_.SetVideoCaption();
  MakeOffer();
}

void GoldRewardPopup::MakeOffer() {
  // login_ is tested first because the later terms and the calls below dereference it; it also
  // guarantees that the login button exists.
  const bool offersLogin =
      login_ && FacebookTest::IsActivePlacement(*login_) && !FacebookTest::FacebookIsLoggedIn();
  Offer(offersLogin ? *claimForFB_.button : *claimForAd_.button);
  if (offersLogin && GameManager::DelayedShowClaim() > 0) {
    FacebookTest::SendEvent_Show(*login_);
  }
  OfferedButton().Notification().Activate(true, true, true, true, true);
}

void GoldRewardPopup::ClaimForAd() {
  video_.Watch(this, [this] { TakeOffer(); });
}

// The login earns the same bonus time as the video would, added before the offer is taken.
void GoldRewardPopup::ClaimForFB() {
  LogIn(*login_, [this] {
    if (video_.bonusSeconds != 0) {
      ProgressionManager::Instance().IncreaseBonusTime(video_.bonusSeconds);
    }
    TakeOffer();
  });
}

// Clears the debt first, then pays. A taken offer pays the multiplied value, but the debt is
// reduced by the base value alone: 200 owed at a multiplier of 5 takes off 200 and pays 1000.
void GoldRewardPopup::Grant(bool offerTaken) {
  if (const OwedGold* owed = Owed()) {
    owed->Take(baseVcValue_);
  }
  Settle(baseVcValue_);
  // Before the payment, whose save then holds what the claim changes, such as the gift's stage.
  OnClaimed(offerTaken);
  ProgressionManager::Instance().AddGold(offerTaken ? MultipliedValue() : baseVcValue_);
  // The coins fly from the button that was used; if the plain one is not shown, they start at the
  // offered one even for a plain claim.
  const theme::Button& source =
      offerTaken || !PlainButton().IsShown() ? OfferedButton() : PlainButton();
  GameManager::PlayGoldAnimation(false, false, &source.GetNode(), true);
}

void GoldRewardPopup::OnClaimed(bool multiplied) {
  if (!multiplied) {
    ShowInterstitialAfterRejection();
  }
}

int GoldRewardPopup::MultipliedValue() const {
  return SaturatingMultiply(baseVcValue_, Multiplier());
}

}  // namespace gb
