#pragma once

#include "screens/shop/object_scroll.h"

namespace gb {

/// The objects of the gold shop: those for sale, followed by the challenge prizes.
class UIShopScroll final : public ObjectScroll {
 public:
  UIShopScroll() : ObjectScroll("shopItem") {}

  void SetupCards() override;

  /// While the tutorial asks for an unlock, marks the card to buy and holds the row still.
  void TryToSetupTutorialElements();
  /// The tutorial waits for the marked card to be bought.
  bool IsInTutorial() const { return isInTutorial_; }
  /// An object is being bought.
  void FinishTutorial();

 private:
  void SetInTutorial(bool inTutorial);

  bool isInTutorial_ = false;
};

}  // namespace gb
