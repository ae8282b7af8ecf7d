/*
 * Presents the next item to unlock and gives it away after a Facebook login. `SetParameters` fills
 * in the picture and name at hand, then puts up the login as the offer. A successful login takes
 * the offer, and the dismissal that follows reaches `Grant`, which does the unlocking.
 */
#include "screens/popups/ui_popup_free_gift.h"

#include "game/progression/progression_manager.h"
#include "game/timers/free_unlock_controller.h"
#include "interface/theme/theme.h"
#include "screens/unlock/shreddable_item_names.h"

namespace gb {
namespace {

constexpr auto kLogin = FacebookTest::EnumFacebookTest::FreeGift;

}  // namespace

UIPopupFreeGift::UIPopupFreeGift()
    : RewardPopup({.id = PopupId::FreeGift,
                   .titleTerm = ScriptTerms::Generic::FreeGift,
                   .plainButtonName = "buttonBack",
                   .dimmerExit = PopupAnimator::DimmerExit::AfterContent,
                   .showsSquareAd = false}),
      textItemName_(AddRewardText("textItemName").FontSize(72)),
      buttonClaimForFB_(AddOfferButton("buttonClaimForFB")) {
  AddSubtitle("textSubtitle").Term(ScriptTerms::Game::UnlockForever);
  PlainButton().Term(ScriptTerms::Game::Miss_Out).Label().SetStyle(theme::kBodyText);
  buttonClaimForFB_.Icon("account")
      .Term(ScriptTerms::Settings::LogInWithFacebook)
      .OnClick(this, [this] { LogIn(kLogin, [this] { TakeOffer(); }); });
  // Wider than the other offers, since the words of the login are long in some languages.
  buttonClaimForFB_.GetBox().SetWidth(640);
  AddShinySparks();
}

void UIPopupFreeGift::SetParameters() {
  const ShreddableElementDataPtr& item = ProgressionManager::Instance().NextItemToUnlock();
  // With nothing left to unlock, `item` is null: the picture gets an empty sprite and is hidden,
  // and the name is blank.
  Picture().SetSprite(item ? ShreddableItemNames::GetItemSprite(item->type) : ui::Sprite());
  Picture().Show(static_cast<bool>(Picture().GetSprite()));
  textItemName_.SetText(item ? ShreddableItemNames::GetItemName(item->type) : "");
  Offer(buttonClaimForFB_);
  FacebookTest::SendEvent_Show(kLogin);
}

void UIPopupFreeGift::Grant(bool offerTaken) {
  // Leaving by the plain button, or after a failed login, unlocks nothing.
  if (offerTaken) {
    FreeUnlockController::Instance().UnlockFreeItem();
  }
}

}  // namespace gb
