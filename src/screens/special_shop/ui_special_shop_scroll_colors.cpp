/*
 * Fills the colour row with one card per customizable body colour. The cards draw a small machine
 * and a brush and tint them, where other cosmetic cards show a single sprite. Buying and applying
 * go through the progression and shredder singletons, in the order that CosmeticCard sets.
 */
#include "screens/special_shop/ui_special_shop_scroll_colors.h"

#include "game/machine/shredder_controller.h"
#include "game/progression/progression_manager.h"
#include "interface/navigation/panels.h"
#include "interface/overlays/ui_notification_controller.h"
#include "screens/special_shop/cosmetic_card.h"

namespace gb {
namespace {

class UISpecialShopColor final : public CosmeticCard {
 public:
  explicit UISpecialShopColor(CardScroll& scroll) : CosmeticCard(scroll) {
    SetInUseLook(AddFootNote("rtContainerItemSelected", "textItemSelected", "check",
                             ScriptTerms::Game::ColorSelected));
    // The images are added from back to front: blades, then the body, then the trim over it. Only
    // the body and the paint on the brush are kept as members, because only they are tinted.
    ui::AddImage(Showcase(), "blades", "shredder_blades").Stretch();
    imageColorizedItemShredder_ =
        &ui::AddImage(Showcase(), "imageColorizedItemShredder", "shredder").Stretch();
    ui::AddImage(Showcase(), "trim", "shredder_trim").Stretch();
    auto& brush = ui::AddImage(Showcase(), "brush", "brush").Size(150).At(126, -74);
    imageColorizedItemBrush_ =
        &ui::AddImage(brush, "imageColorizedItemBrush", "brush_paint").Stretch();
  }

  std::string_view TypeName() const override { return ToString(ColorType()); }

 private:
  ShredderType ColorType() const { return ShredderType{ItemId()}; }

  // Does not call SetPicture, so the base's own picture stays hidden as it was built. If no paint
  // is found for the type, both images keep the colour they had.
  void SetupPicture() override {
    if (const ShredderTypeHelper* paint = ShredderController::GetShredderType(ColorType())) {
      imageColorizedItemShredder_->SetColor(paint->color);
      imageColorizedItemBrush_->SetColor(paint->color);
    }
  }

  void Unlock() override { ProgressionManager::Instance().UnlockShredderColor(ItemId()); }

  bool IsOnMachine() const override {
    // Compares with the machine's current type, so applying another colour is enough to end this
    // card's in-use state at the next refresh.
    return ShredderController::Instance().CurrentShredderType() == ColorType();
  }

  void PutOnMachine() override {
    ShredderController::Instance().SetupShredder(ColorType());
    Panels::notificationController->ShowNotificationMsg(
        ScriptLocalization::Toasts::ShredderColorChange());
  }

  ui::Image* imageColorizedItemShredder_;
  ui::Image* imageColorizedItemBrush_;
};

}  // namespace

void UISpecialShopScrollColors::SetupCards() {
  ShowEntries<UISpecialShopColor>(ProgressionManager::Instance().CustomizableColorsData(), *this);
}

}  // namespace gb
