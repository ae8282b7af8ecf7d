/*
 * Adds to the object card what is particular to gold: paying for the object, and serving as the
 * tutorial's target when the player can afford it.
 */
#include "screens/shop/ui_shop_item.h"

#include "game/progression/progression_manager.h"
#include "interface/widgets/ui_tutorial_element.h"
#include "screens/shop/price.h"
#include "screens/shop/ui_shop_scroll.h"

namespace gb {

UIShopItem::UIShopItem(UIShopScroll& shopScroll)
    : ObjectCard(shopScroll, VirtualCurrencyType::Gold,
                 {ProjectConstants::colorGradientItemBgLocked1,
                  ProjectConstants::colorGradientItemBgLocked2}),
      shopScroll_(shopScroll) {}

bool UIShopItem::TryToSetupAsTutorialElement() {
  if (IsUnlocked() || Price() < 0 || ProgressionManager::Instance().Gold() < Price()) {
    return false;
  }
  auto& element = GetNode().GetOrAdd<ReviviZi::UITutorialElement>();
  // The tutorial element gets TryToUnlock as its action, so a purchase made through it passes the
  // same checks as a press on the price button.
  element.SetTypeAndStep(TutorialManager::TutorialType::UnlockItem,
                         static_cast<int>(TutorialManager::UnlockItem::UnlockItem),
                         [this] { TryToUnlock(); });
  element.posIndicator = {0, -306};
  return true;
}

void UIShopItem::ItemUnlocked() {
  // The tutorial is finished before the object is paid for and unlocked. UnlockObject comes after
  // PayGold, which leaves the saving to what it pays for.
  shopScroll_.FinishTutorial();
  PayGold(Price());
  UnlockObject();
}

}  // namespace gb
