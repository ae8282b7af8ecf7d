/*
 * Fills the row of crystal-priced objects and handles their purchase.
 */
#include "screens/special_shop/ui_special_shop_scroll_items.h"

#include "game/progression/progression_manager.h"
#include "screens/shop/price.h"

namespace gb {

UISpecialShopItem::UISpecialShopItem(ObjectScroll& scrollItems)
    : ObjectCard(scrollItems, VirtualCurrencyType::Crystals,
                 {ProjectConstants::colorGradientSpecialItemBgLocked1,
                  ProjectConstants::colorGradientSpecialItemBgLocked2}) {}

void UISpecialShopItem::ItemUnlocked() {
  // Read before unlocking, so that the payment does not depend on anything the unlocking changes
  // in the card.
  const int price = Price();
  UnlockObject();
  PayCrystals(price);
}

void UISpecialShopScrollItems::SetupCards() {
  // This is a copy, so erasing the objects that are not for this shop leaves the manager's list
  // whole.
  std::vector entries = ProgressionManager::Instance().ShreddableElementsData();
  std::erase_if(entries, [](const auto& entry) { return !entry->isFromSlotsShop; });
  ShowEntries<UISpecialShopItem>(entries, *this);
}

}  // namespace gb
