#pragma once

#include "screens/shop/card_scroll.h"

namespace gb {

/// The colours of the body. Exactly one of them is on the machine.
class UISpecialShopScrollColors final : public CardScroll {
 public:
  UISpecialShopScrollColors() : CardScroll("color") {}

  void SetupCards() override;
};

}  // namespace gb
