/*
 * Pairs a row of objects with the card it creates for each, which adds only the crystal price and
 * the payment to ObjectCard.
 */
#pragma once

#include "screens/shop/object_card.h"
#include "screens/shop/object_scroll.h"

namespace gb {

/// An object that costs crystals.
class UISpecialShopItem final : public ObjectCard {
 public:
  explicit UISpecialShopItem(ObjectScroll& scrollItems);

 private:
  void ItemUnlocked() override;
};

class UISpecialShopScrollItems final : public ObjectScroll {
 public:
  UISpecialShopScrollItems() : ObjectScroll("specialItem") {}

  void SetupCards() override;
};

}  // namespace gb
