/*
 * Fills the blade row with one card per customizable gear. Each card translates between the shop's
 * item id and the machine's gear type, and leaves the order of buying, applying and refreshing to
 * CosmeticCard.
 */
#include "screens/special_shop/ui_special_shop_scroll_blades.h"

#include "game/machine/shredder_controller.h"
#include "game/progression/progression_manager.h"
#include "interface/navigation/panels.h"
#include "interface/overlays/ui_notification_controller.h"
#include "screens/special_shop/cosmetic_card.h"

namespace gb {
namespace {

class UISpecialShopBlade final : public CosmeticCard {
 public:
  explicit UISpecialShopBlade(CardScroll& scroll) : CosmeticCard(scroll) {
    SetInUseLook(AddFootNote("rtContainerItemSelected", "textItemSelected", "check",
                             ScriptTerms::Game::BladeSelected));
  }

  std::string_view TypeName() const override { return ToString(BladeType()); }

 private:
  // The item id is the numeric value of the gear type. It comes from the card's data, so this
  // works only after Setup.
  GearType BladeType() const { return GearType{ItemId()}; }

  // The sprite is found by the name of the type, so the two must match.
  void SetupPicture() override { SetPicture(ui::Sprite::Find("blade_" + std::string(TypeName()))); }
  void Unlock() override { ProgressionManager::Instance().UnlockGear(ItemId()); }

  bool IsOnMachine() const override {
    return ShredderController::Instance().CurrentGearType() == BladeType();
  }

  // Runs after a purchase as well as after a press on select, so both show the message.
  void PutOnMachine() override {
    ShredderController::Instance().SetupGears(BladeType());
    Panels::notificationController->ShowNotificationMsg(
        ScriptLocalization::Toasts::ShredderBladesChange());
  }
};

}  // namespace

void UISpecialShopScrollBlades::SetupCards() {
  ShowEntries<UISpecialShopBlade>(ProgressionManager::Instance().CustomizableGearsData(), *this);
}

}  // namespace gb
