#pragma once

#include "screens/shop/object_card.h"

namespace gb {

class UIShopScroll;

/// An object that costs gold, or is won in a challenge.
class UIShopItem final : public ObjectCard {
 public:
  explicit UIShopItem(UIShopScroll& shopScroll);

  /// Lets the tutorial point at it, provided that it can be bought now.
  bool TryToSetupAsTutorialElement();

 private:
  void ItemUnlocked() override;

  UIShopScroll& shopScroll_;
};

}  // namespace gb
