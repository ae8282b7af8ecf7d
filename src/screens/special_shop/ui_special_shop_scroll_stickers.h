#pragma once

#include "game/machine/cosmetics.h"
#include "screens/shop/card_scroll.h"

namespace gb {

class UIStickerSlotsController;

/// The stickers, and the rules for the machine's three places for them.
class UISpecialShopScrollStickers final : public CardScroll {
 public:
  explicit UISpecialShopScrollStickers(UIStickerSlotsController& stickerSlotsController)
      : CardScroll("sticker"), stickerSlotsController_(stickerSlotsController) {}

  void SetupCards() override;

  /// Takes the first free place. False if there is none.
  bool TryToStickSticker(StickerType stickerType);
  /// The others stay where they are. False if it was not on the machine.
  bool TryToPeelOfSticker(StickerType stickerType);

 private:
  /// In the first place that holds `from`, if any does.
  bool Replace(StickerType from, StickerType to);

  UIStickerSlotsController& stickerSlotsController_;
};

}  // namespace gb
