#pragma once

#include "screens/shop/card_scroll.h"
#include "screens/shop/shop_card.h"

namespace gb {

/// The card of a blade, colour or sticker. Whether it is in use is read from the machine each time
/// that it is set up, and buying it puts it on.
class CosmeticCard : public ShopCard {
 public:
  void Setup(CustomizableElementDataPtr data);

  int ItemId() const override { return itemData_->id; }
  bool IsUnlocked() const override { return itemData_->isUnlocked; }

 protected:
  explicit CosmeticCard(CardScroll& scroll);

  virtual void SetupPicture() = 0;
  /// Stores the purchase.
  virtual void Unlock() = 0;
  virtual bool IsOnMachine() const = 0;
  virtual void PutOnMachine() = 0;

  /// Puts it on, and lets all cards of the row follow.
  void Select();
  /// What the foot shows while it is on the machine. A constructor calls this once.
  void SetInUseLook(ui::Box& look) { inUseLook_ = &look; }
  /// Fills the showcase. Without a sprite it stays empty.
  void SetPicture(const ui::Sprite& sprite);
  ui::Box& Showcase() const { return showcase_; }

 private:
  void ItemUnlocked() override;

  CardScroll& scroll_;
  CustomizableElementDataPtr itemData_;
  ui::Box& showcase_;
  ui::Image& imageCustomizationItem_;
  theme::Button& buttonSelect_;
  ui::Box* inUseLook_ = nullptr;
};

}  // namespace gb
