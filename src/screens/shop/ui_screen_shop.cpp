/*
 * Puts the gold shop together from the row of objects, the free item button and the tray of
 * upgrades, and decides when the player may leave. It holds the one upgrade that is currently
 * offered for a video, which the upgrade tiles query through CheckUpgradeVideoAd. The tutorial is
 * set up in two steps: PrepareOpening marks a card before the screen comes in, and SetTutorial
 * activates the marked element shortly after it has arrived.
 */
#include "screens/shop/ui_screen_shop.h"

#include "engine/input/safe_area.h"
#include "game/loop/game_manager.h"
#include "game/sdk/duder_uzurido.h"
#include "game/trace.h"
#include "game/tutorial/tutorial_manager.h"
#include "interface/navigation/panels_manager.h"
#include "interface/theme/theme.h"
#include "screens/shop/ui_free_unlock_button.h"
#include "screens/shop/ui_shop_scroll.h"
#include "screens/shop/ui_shop_upgrades_position.h"

namespace gb {

UIScreenShop::UIScreenShop()
    : ShopScreen(ScreenId::Shop, ScriptTerms::Game::Items, theme::kDusk),
      shopScroll_(AddObjectScroll<UIShopScroll>("shopScroll")) {
  GamePorts::shop.Connect(this);
  ui::AddBox(this, "freeUnlockButton")
      .Size(680, 124)
      .At(ui::kTop, 0, -1156)
      .With<UIFreeUnlockButton>();

  auto& tray = AddTray("trayUpgrades", 1290, ScriptTerms::Game::Upgrades);
  containerTabUpgrades_ = &ui::AddBox(tray, "containerTabUpgrades")
                               .Size(theme::kDesignWidth, 500)
                               .Dock(ui::kTop, 0, -94);
  containerTabUpgrades_->With<UIShopUpgradesPosition>(*this);
}

void UIScreenShop::AnimateInFinished() {
  ShopScreen::AnimateInFinished();
  CallAfter("SetTutorial", 0.1, [this] { SetTutorial(); });
}

void UIScreenShop::GoBack(bool ignoreAnimations) {
  // The back key, the header button and GoToGame all end here, so a screen change in progress or
  // the tutorial holds back each of them.
  if (!PanelsManager::Instance().IsTweening() && !IsInTutorial()) {
    PanelsManager::Instance().ChangeScreen(ScreenId::Game, ignoreAnimations);
  }
}

void UIScreenShop::RefreshUpgradeVideo() {
  constexpr UpgradeType kByOffer[] = {UpgradeType::Speed, UpgradeType::Damage, UpgradeType::Gold};
  const int offer = GameManager::CheckUpgradeForVideo();
  // The offer is an index into kByOffer: 0 is Speed, 1 Damage and 2 Gold, and a negative number
  // means no offer. A number above 2 would read past the array, so a new offer needs an entry
  // here.
  upgradeModeVideoAd_ = offer >= 0 ? std::optional(kByOffer[offer]) : std::nullopt;
}

bool UIScreenShop::CheckUpgradeVideoAd(UpgradeType upgradeType) const {
  // An empty optional equals no type, so without an offer this is false for each upgrade.
  return upgradeModeVideoAd_ == upgradeType &&
         DUDERUzurido::IsVideoAvailable(VideoVariant::Upgrade);
}

void UIScreenShop::SetupAllItemsValue() const {
  shopScroll_.SetupAllItemsValue();
}

bool UIScreenShop::IsInTutorial() const {
  return shopScroll_.IsInTutorial();
}

void UIScreenShop::PrepareOpening() {
  shopScroll_.TryToSetupTutorialElements();
}

void UIScreenShop::ResizeToSafeArea() {
  if (SafeArea().min.y > 0) {
    containerTabUpgrades_->Scaled(0.85f);
  }
}

void UIScreenShop::SetTutorial() const {
  // Asked again after the delay, since the tutorial may not have found a card to mark, or may have
  // ended meanwhile.
  if (IsInTutorial()) {
    Trace("SetTutorial UnlockItem");
    TutorialManager::Instance().ActiveElementsByStep(
        TutorialManager::TutorialType::UnlockItem,
        static_cast<int>(TutorialManager::UnlockItem::UnlockItem));
  }
}

}  // namespace gb
