#pragma once

#include "screens/shop/shop_card.h"

namespace gb {

class ObjectScroll;

/// The card of an object to shred: bought once, and then chosen as the next one.
class ObjectCard : public ShopCard {
 public:
  static constexpr float kHeight = 700;

  void Setup(ShreddableElementDataPtr data);
  /// Shows the gold that one such object pays now.
  void SetupItemValue();
  /// Highlights an unlocked card and chooses its object. A second tap only ends the highlight.
  void TryToSelect();
  void Deselect();

  int ItemId() const override { return itemData_->Id(); }
  std::string_view TypeName() const override { return ObjectName(ItemId()); }
  bool IsUnlocked() const override { return itemData_->isUnlocked; }

 protected:
  ObjectCard(ObjectScroll& scroll, VirtualCurrencyType currency, theme::Tone forSale);

  void UnlockObject();

 private:
  void ShowOwnership();

  ObjectScroll& scroll_;
  theme::Tone forSale_;
  ShreddableElementDataPtr itemData_;
  bool isSelected_ = false;

  ui::Image& imageItem_;
  ui::Label& textItemName_;
  ui::Label* textItemValue_;
  ui::Image& imageLock_;
  ui::Box& containerUnlocked_;
  ui::Box& containerChallengeReward_;
};

}  // namespace gb
