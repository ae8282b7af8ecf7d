#pragma once

#include "screens/shop/card_scroll.h"

namespace gb {

/// The skins of the blades. Exactly one of them is on the machine.
class UISpecialShopScrollBlades final : public CardScroll {
 public:
  UISpecialShopScrollBlades() : CardScroll("blade") {}

  void SetupCards() override;
};

}  // namespace gb
