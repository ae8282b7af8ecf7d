/*
 * Joins the gifts screen to the navigation. Entering prepares a visit before the animation, and
 * leaving retires the boxes, restores the camera and unlocks a prize that was won.
 */
#include "screens/gifts/ui_screen_gifts.h"

#include "game/progression/owed_rewards.h"
#include "interface/currency/ui_virtual_currency.h"
#include "interface/navigation/cameras_controller.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/theme/theme.h"
#include "screens/gifts/ui_gifts_controller.h"
#include "screens/gifts/ui_tweens_gifts.h"

namespace gb {

// The layout is declared first, and so built first, because both components keep a reference to
// it.
UIScreenGifts::UIScreenGifts()
    : UIScreen(ScreenId::Gifts),
      layout_(GetNode()),
      tweensController_(GetNode().Add<UITweensGifts>(layout_)),
      giftsController_(GetNode().Add<UIGiftsController>(layout_, tweensController_)) {
  for (theme::Button* button : {layout_.buttonBack, layout_.buttonBackText}) {
    button->OnClick(this, [this] { GoBack(false); });
  }
}

void UIScreenGifts::AnimateIn(bool ignoreAnimations) {
  // Must come first: the crystal counter and the closing prompt below depend on what it decides.
  giftsController_.PrepareGifts();
  if (giftsController_.UsesCrystals()) {
    Panels::vcCurrencyCrystals->TweenInButtonVc();
  }
  UIScreen::AnimateIn(ignoreAnimations);
  // Without a full set there is nothing to open, so the way out appears at once. Otherwise it
  // waits for the last key.
  if (!giftsController_.IsAllowedToOpenGifts()) {
    tweensController_.TweenInTapToClose(0.25f);
  }
}

void UIScreenGifts::AnimateInFinished() {
  UIScreen::AnimateInFinished();
  // The main camera goes off only once the screen is fully in, and comes back before it starts to
  // leave.
  CamerasController::Instance().SetMainCameraEnabled(false);
}

void UIScreenGifts::AnimateOut(bool ignoreAnimations) {
  CamerasController::Instance().SetMainCameraEnabled(true);
  giftsController_.ResetGifts();
  UIScreen::AnimateOut(ignoreAnimations);
}

void UIScreenGifts::GoBack(bool ignoreAnimations) {
  if (PanelsManager::Instance().IsTweening() || !giftsController_.MayLeave()) {
    return;
  }
  if (giftsController_.UsesCrystals()) {
    Panels::vcCurrencyCrystals->TweenOutButtonVc();
  }
  PanelsManager::Instance().ChangeScreen(ScreenId::Game, ignoreAnimations);
  OwedRewardsOffer::UnlockGiftsPrize();
}

}  // namespace gb
