#include "screens/build_screens.h"

#include "interface/navigation/panels.h"
#include "screens/floating_gift/ui_floating_gift_controller.h"
#include "screens/gifts/ui_screen_gifts.h"
#include "screens/popups/gold_popups.h"
#include "screens/popups/refill_popups.h"
#include "screens/popups/ui_popup_free_gift.h"
#include "screens/popups/ui_popup_gold_multiplier.h"
#include "screens/popups/ui_popup_idfa_tracking_permission.h"
#include "screens/unlock/ui_popup_rate_me.h"
#include "screens/unlock/ui_popup_unlocked_item.h"

namespace gb {
namespace {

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
  Panels::Add<UIPopupFloatingGift>(kLayer, "floatingGiftPopup");
  Panels::Add<UIPopupIDFATrackingPermission>(kLayer, "idfaTrackingPermission");
  Panels::Add<UIPopupFreeGift>(kLayer, "freeGift");
}

}  // namespace

void BuildScreens() {
  Panels::Add<UIFloatingGiftController>(InterfaceLayer::Hud, "floatingGift").GetBox().Show();
  Panels::Add<UIScreenGifts>(InterfaceLayer::Screens, "gifts");
  BuildPopups();
}

}  // namespace gb
