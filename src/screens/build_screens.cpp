/*
 * Creates the panels of this layer once and registers each under an interface layer and a name.
 * `BuildScreens` is the single entry: it adds the flying gift and the gifts screen, then the
 * shops, the popups and the square ad.
 */
#include "screens/build_screens.h"

#include "interface/navigation/panels.h"
#include "screens/cross_promo/square_ad.h"
#include "screens/floating_gift/ui_floating_gift_controller.h"
#include "screens/gifts/ui_screen_gifts.h"
#include "screens/popups/gold_popups.h"
#include "screens/popups/refill_popups.h"
#include "screens/popups/ui_popup_free_gift.h"
#include "screens/popups/ui_popup_gold_multiplier.h"
#include "screens/popups/ui_popup_idfa_tracking_permission.h"
#include "screens/shop/ui_screen_shop.h"
#include "screens/slot_machine/ui_screen_slot_machine.h"
#include "screens/special_shop/ui_screen_special_shop.h"
#include "screens/unlock/ui_popup_rate_me.h"
#include "screens/unlock/ui_popup_unlocked_item.h"

namespace gb {
namespace {

void BuildShops() {
  constexpr InterfaceLayer kLayer = InterfaceLayer::Screens;
  Panels::Add<UIScreenShop>(kLayer, "shop");
  // In this order, since the special shop is shown in front of the slot machine.
  auto& slotMachine = Panels::Add<UIScreenSlotMachine>(kLayer, "slotMachine");
  // Takes the slot machine as an argument, so that panel has to exist first.
  Panels::Add<UIScreenSpecialShop>(kLayer, "specialShop", slotMachine);
}

void BuildPopups() {
  constexpr InterfaceLayer kLayer = InterfaceLayer::Popups;
  Panels::Add<UIPopupWelcomeBack>(kLayer, "welcomeBack");
  Panels::Add<UIPopupDiamondReward>(kLayer, "diamondReward");
  Panels::Add<UIPopupGoldMultiplier>(kLayer, "goldMultiplier");
  Panels::Add<UIPopupUnlockedItem>(kLayer, "unlockedItem");
  Panels::Add<UIPopupRateMe>(kLayer, "rate");
  Panels::Add<UIPopupAutoShred>(kLayer, "autoShred");
  Panels::Add<UIPopupMoreSpin>(kLayer, "moreSpin");
  Panels::Add<UIPopupLevelUp>(kLayer, "levelUp");
  // Named apart from "floatingGift", which is the flying gift in the Hud layer.
  Panels::Add<UIPopupFloatingGift>(kLayer, "floatingGiftPopup");
  Panels::Add<UIPopupIDFATrackingPermission>(kLayer, "idfaTrackingPermission");
  Panels::Add<UIPopupFreeGift>(kLayer, "freeGift");
}

}  // namespace

void BuildScreens() {
  // The box is shown from the start, because a flight shows and hides just the button inside it.
  // With the box hidden, `TweenGift` would fly an invisible gift.
  Panels::Add<UIFloatingGiftController>(InterfaceLayer::Hud, "floatingGift").GetBox().Show();
  Panels::Add<UIScreenGifts>(InterfaceLayer::Screens, "gifts");
  BuildShops();
  BuildPopups();
  AddSquareAd();
}

}  // namespace gb
