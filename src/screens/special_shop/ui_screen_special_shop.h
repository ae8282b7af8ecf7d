#pragma once

#include <array>

#include "screens/shop/shop_screen.h"

namespace gb {

class CardScroll;
class UIScreenSlotMachine;
class UISpecialShopTabsController;
class UIStickerSlotsController;

/// The crystal shop: special objects, and looks for the machine. It is shown in front of the slot
/// machine, and closing it brings that back.
class UIScreenSpecialShop final : public ShopScreen {
 public:
  explicit UIScreenSpecialShop(UIScreenSlotMachine& slotMachine);

  void AnimateInFinished() override;
  /// Always with animations.
  void GoBack(bool ignoreAnimations) override;

 private:
  void PrepareOpening() override;
  /// Closes the slot machine too.
  void GoToGame() override;
  void ResizeToSafeArea();

  UIScreenSlotMachine& slotMachine_;
  UISpecialShopTabsController* tabsController_;
  UIStickerSlotsController* stickerSlotsController_;
  std::array<CardScroll*, 3> cosmeticScrolls_{};
};

}  // namespace gb
