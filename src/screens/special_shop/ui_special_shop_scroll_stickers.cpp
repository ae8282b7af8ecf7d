/*
 * Fills the sticker row and keeps the rules for the places on the machine. Sticking and peeling
 * are the same operation in Replace, which swaps a free place for a sticker or a sticker for a
 * free place. Replace updates the machine and the display of the places, while the cards are
 * refreshed by Select or Deselect afterwards.
 */
#include "screens/special_shop/ui_special_shop_scroll_stickers.h"

#include <algorithm>

#include "game/machine/shredder_controller.h"
#include "game/progression/progression_manager.h"
#include "interface/navigation/panels.h"
#include "interface/overlays/ui_notification_controller.h"
#include "screens/special_shop/cosmetic_card.h"
#include "screens/special_shop/ui_sticker_slots_controller.h"

namespace gb {
namespace {

// Marks a free place, so a search for this value finds room for a sticker.
constexpr StickerType kEmpty = StickerType::Count;

bool IsStuckOn(StickerType type) {
  return std::ranges::count(ShredderController::Instance().Stickers(), type) > 0;
}

class UISpecialShopSticker final : public CosmeticCard {
 public:
  explicit UISpecialShopSticker(UISpecialShopScrollStickers& scroll)
      : CosmeticCard(scroll), scroll_(scroll) {
    auto& buttonDeselect = AddFootButton("buttonDeselect", theme::kViolet);
    buttonDeselect.Term(ScriptTerms::Game::Deselect).OnClick(this, [this] { Deselect(); });
    // The deselect button serves as the in-use look, so Setup shows it in place of the select
    // button.
    SetInUseLook(buttonDeselect.GetBox());
  }

  std::string_view TypeName() const override { return ToString(Type()); }

 private:
  StickerType Type() const { return StickerType{ItemId()}; }

  void SetupPicture() override {
    SetPicture(ui::Sprite::Find("sticker_" + std::string(TypeName())));
  }

  void Unlock() override { ProgressionManager::Instance().UnlockSticker(ItemId()); }
  bool IsOnMachine() const override { return IsStuckOn(Type()); }
  // The result is not used. With all places taken, a sticker just bought stays unlocked, and its
  // card offers select.
  void PutOnMachine() override { scroll_.TryToStickSticker(Type()); }

  void Deselect() {
    scroll_.TryToPeelOfSticker(Type());
    // Peeling does not touch the cards, so the row has to be refreshed here.
    scroll_.SetupCards();
  }

  UISpecialShopScrollStickers& scroll_;
};

}  // namespace

void UISpecialShopScrollStickers::SetupCards() {
  ShowEntries<UISpecialShopSticker>(ProgressionManager::Instance().CustomizableStickersData(),
                                    *this);
}

bool UISpecialShopScrollStickers::TryToStickSticker(StickerType stickerType) {
  // Keeps a sticker from taking two places. It counts as success, without a message.
  if (IsStuckOn(stickerType)) {
    return true;
  }
  const bool stuck = Replace(kEmpty, stickerType);
  Panels::notificationController->ShowNotificationMsg(
      stuck ? ScriptLocalization::Toasts::StickerSticked()
            : ScriptLocalization::Toasts::NoStickerSlots());
  return stuck;
}

bool UISpecialShopScrollStickers::TryToPeelOfSticker(StickerType stickerType) {
  if (!Replace(stickerType, kEmpty)) {
    return false;
  }
  Panels::notificationController->ShowNotificationMsg(
      ScriptLocalization::Toasts::StickerPeeledOff());
  return true;
}

bool UISpecialShopScrollStickers::Replace(StickerType from, StickerType to) {
  // Works on a copy, so the machine changes only through SetupStickers. With places A, B, C,
  // peeling B gives A, free, C, and the next sticker goes into the middle.
  std::array stickers = ShredderController::Instance().Stickers();
  const auto place = std::ranges::find(stickers, from);
  if (place == stickers.end()) {
    return false;
  }
  *place = to;
  ShredderController::Instance().SetupStickers(stickers[0], stickers[1], stickers[2]);
  stickerSlotsController_.SetSlots(/*isInitialSet=*/false);
  return true;
}

}  // namespace gb
