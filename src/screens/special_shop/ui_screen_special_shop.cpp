/*
 * Lays out the crystal shop, with a row of objects above and tabs for stickers, blades and colours
 * below, and steers the way back to the slot machine. The constructor builds the rows once, and
 * PrepareOpening fills them and sets up the sticker places and tabs. The slot machine is marked as
 * covered while the shop stands in front of it, and GoBack lifts that again.
 */
#include "screens/special_shop/ui_screen_special_shop.h"

#include "engine/input/safe_area.h"
#include "interface/navigation/panels_manager.h"
#include "screens/slot_machine/ui_screen_slot_machine.h"
#include "screens/special_shop/ui_special_shop_scroll_blades.h"
#include "screens/special_shop/ui_special_shop_scroll_colors.h"
#include "screens/special_shop/ui_special_shop_scroll_items.h"
#include "screens/special_shop/ui_special_shop_scroll_stickers.h"
#include "screens/special_shop/ui_special_shop_tabs_controller.h"
#include "screens/special_shop/ui_sticker_slots_controller.h"

namespace gb {
namespace {

using Tabs = UISpecialShopTabsController::SpecialShopTabs;

/// Its height follows the safe area.
ui::Box& AddPageRow(ui::Group& page, std::string name, float top) {
  // The height of zero only lasts until ResizeToSafeArea sets the real one at the end of the
  // constructor.
  return ui::AddBox(page, std::move(name)).Size(0, 0).Dock(ui::kTop, 0, -top).StretchX();
}

}  // namespace

UIScreenSpecialShop::UIScreenSpecialShop(UIScreenSlotMachine& slotMachine)
    : ShopScreen(ScreenId::SpecialShop, ScriptTerms::Game::SpecialItems, theme::kLagoon),
      slotMachine_(slotMachine) {
  AddObjectScroll<UISpecialShopScrollItems>("shopScrollItems");
  AddTray("trayCustomization", 1160, ScriptTerms::Game::ShredderCustomization);
  tabsController_ = &ui::AddBox(this, "tabsController")
                         .Inset(0, 1246, 0, theme::kBannerHeight)
                         .With<UISpecialShopTabsController>();

  ui::Group& stickers = tabsController_->Page(Tabs::Stickers);
  // Built before the sticker row, which receives a reference to it and updates it on each change.
  stickerSlotsController_ = &ui::AddBox(stickers, "stickerSlotsController")
                                 .Size(240, 60)
                                 .At(ui::kTop, 0, -44)
                                 .With<UIStickerSlotsController>();
  cosmeticScrolls_ = {
      &AddPageRow(stickers, "shopScrollStickers", 86)
           .With<UISpecialShopScrollStickers>(*stickerSlotsController_),
      &AddPageRow(tabsController_->Page(Tabs::Blades), "shopScrollBlades", 48)
           .With<UISpecialShopScrollBlades>(),
      &AddPageRow(tabsController_->Page(Tabs::Color), "shopScrollColors", 48)
           .With<UISpecialShopScrollColors>(),
  };
  // Has to come after cosmeticScrolls_ is filled, since it goes through that array.
  ResizeToSafeArea();
}

void UIScreenSpecialShop::AnimateInFinished() {
  ShopScreen::AnimateInFinished();
  // Waits for the end of the opening animation, so the machine is not marked as covered while the
  // shop is still coming in.
  slotMachine_.SetCovered(true);
}

void UIScreenSpecialShop::GoBack(bool) {
  // A press while panels are still moving is dropped, so one closing does not start on top of
  // another.
  if (PanelsManager::Instance().IsTweening()) {
    return;
  }
  // Lifted before the shop starts to leave, while Settle waits until it has gone.
  slotMachine_.SetCovered(false);
  PanelsManager::Instance().HideScreenOnFront(false,
                                              Guard(this, [this] { slotMachine_.Settle(); }));
}

void UIScreenSpecialShop::GoToGame() {
  // The slot machine closes only from the callback, once the shop in front of it is gone.
  PanelsManager::Instance().HideScreenOnFront(true,
                                              Guard(this, [this] { slotMachine_.GoBack(true); }));
}

void UIScreenSpecialShop::PrepareOpening() {
  for (CardScroll* scroll : cosmeticScrolls_) {
    scroll->TryToPopulateScroll();
  }
  stickerSlotsController_->SetSlots(/*isInitialSet=*/true);
  tabsController_->SetupTabs();
}

void UIScreenSpecialShop::ResizeToSafeArea() {
  const bool hasBottomInset = SafeArea().min.y > 0;
  for (CardScroll* scroll : cosmeticScrolls_) {
    // Height and scale belong together: a cosmetic card of 600 units takes 330 of 338 at 0.55, and
    // 408 of 420 at 0.68. Changing one alone can make the cards outgrow their row.
    scroll->GetBox().SetHeight(hasBottomInset ? 338 : 420);
    scroll->SetCardScale(hasBottomInset ? 0.55f : 0.68f);
  }
}

}  // namespace gb
