/*
 * Offers the gold multiplier either as a free try or for a rewarded video. `TryIsActive` makes
 * that choice for both the look of the popup and the tap on its button. Both routes end in
 * `TakeOffer`, so `Grant` alone starts the bonus, and it also closes the try and handles a
 * refusal.
 */
#include "screens/popups/ui_popup_gold_multiplier.h"

#include <fmt/core.h>

#include "game/progression/progression_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_data_manager.h"
#include "interface/bonus/bonus_button_controller.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_watch_ad_text.h"
#include "screens/popups/claim_buttons.h"
#include "screens/popups/duration_texts.h"
#include "screens/popups/video_offer.h"

namespace gb {
namespace {

constexpr NumberKey kTryIsActiveKey{"tryIsActive", Ranges::kFlag};
// Sets neither `bonusSeconds` nor `holdsBonus`, so `Watch` leaves the bonus clock alone; the bonus
// itself is started in `Grant`.
constexpr VideoOffer kVideo{VideoVariant::Multiplier, Analytics::AdSource::bonus_multiplier};

}  // namespace

UIPopupGoldMultiplier::UIPopupGoldMultiplier()
    : RewardPopup({.id = PopupId::GoldMultiplier,
                   .titleTerm = ScriptTerms::Game::Bonus_Multiplier,
                   .picture = "coin_pile",
                   .dimmerExit = PopupAnimator::DimmerExit::AfterContent,
                   .locksSquareAdOnExit = true}),
      textOfflineTime_(AddSubtitle("textOfflineTime").Term(ScriptTerms::Game::Duration)),
      textBonusMultiplier_(AddRewardText("textBonusMultiplier")),
      buttonClaimForAd_(AddOfferButton("buttonClaimForAd")),
      containerWatchAd_(ui::AddBox(buttonClaimForAd_, "containerWatchAd")) {
  PlainButton().Term(ScriptTerms::Game::Miss_Out).Label().SetStyle(theme::kBodyText);
  buttonClaimForAd_.OnClick(this, [this] { ClaimForAd(); });
  buttonClaimForAd_.Label().FontSize(76).GetNode().SetName("textClaimForAdButton");
  buttonClaimForAd_.Notification().useGradientColorFromRemoteParameter = true;
  AddWatchAdHint(containerWatchAd_, "textWatchAd").With<ReviviZi::UIWatchAdText>();
}

// Needs both the remote switch, off by default, and the saved flag, which counts as true until
// `Grant` first writes it.
bool UIPopupGoldMultiplier::TryIsActive() {
  return RemoteParameters::GetParameter("tryGoldMultiplierEnabled", false) &&
         SaveDataManager::GetBool(kTryIsActiveKey, true);
}

void UIPopupGoldMultiplier::SetParameters() {
  const bool isTry = TryIsActive();
  buttonClaimForAd_.Text(isTry ? ScriptLocalization::Game::Try_It()
                               : fmt::format("{}{}", ProjectConstants::fontSpriteVideoAd,
                                             ScriptLocalization::Game::Claim()));
  containerWatchAd_.Show(!isTry);
  textOfflineTime_.SetParameter("TIME",
                                BonusDurationText(ProgressionManager::BonusDurationInSeconds()));
  textBonusMultiplier_.SetText(fmt::format("x{}", ProgressionManager::DefGoldBonusMultiplier()));
  // A free try comes without the plain button, now or later; a video offer gets it, at once or
  // after the delay.
  Offer(buttonClaimForAd_, !isTry);
  buttonClaimForAd_.Notification().Activate(true, false, true, false, true);
}

void UIPopupGoldMultiplier::ClaimForAd() {
  if (TryIsActive()) {
    TakeOffer();
  } else {
    // A video that earns nothing leaves the popup open, as no failure action is given.
    kVideo.Watch(this, [this] { TakeOffer(); });
  }
}

// A bonus taken starts here, in the save that ends the free try, so that a stop while the popup
// leaves neither spends the video or the try for nothing nor keeps the try.
void UIPopupGoldMultiplier::Grant(bool offerTaken) {
  if (offerTaken) {
    BonusButtonController::Instance().ActivateBonus();
  }
  // Written on each dismissal, whether or not the offer was taken. If the popup closes while the
  // remote switch is off, turning the switch on later brings no try.
  SaveDataManager::SetBool(kTryIsActiveKey, false);
  SaveDataManager::Save();
  if (offerTaken) {
    return;
  }
  BonusButtonController::Instance().OnMissOutBonus();
  // The parameter defaults to false, so the interstitial may follow a refusal unless it is turned
  // off remotely.
  if (!RemoteParameters::GetParameter("interstitialMissOutMultiplierDisabled", false)) {
    ShowInterstitialAfterRejection();
  }
}

}  // namespace gb
