#pragma once

#include <string>
#include <string_view>

#include "game/progression/shop_state.h"
#include "interface/theme/theme.h"

namespace gb {

/// What the cards of both shops share: a framed, coloured tile with a price button at its foot.
class ShopCard : public ui::Widget {
 public:
  static constexpr float kWidth = 432;

  /// Of the object, blade, colour or sticker that it shows.
  virtual int ItemId() const = 0;
  virtual std::string_view TypeName() const = 0;
  virtual bool IsUnlocked() const = 0;

  /// Buys it, if the player has the money and does not own it yet.
  void TryToUnlock();

 protected:
  /// What sets a family of cards apart.
  struct Style {
    float height;
    float buttonHeight;
    // Names of nodes.
    const char* textPrice;
    const char* imageBorder;
  };

  ShopCard(ui::ScrollView& scroll, VirtualCurrencyType currency, const Style& style);

  /// Takes the price and hands over the goods.
  virtual void ItemUnlocked() = 0;

  /// A negative price cannot be paid.
  void SetPrice(int price);
  int Price() const { return itemPrice_; }

  void SetBackground(theme::Tone tone) { background_.tint.SetColors(tone.top, tone.bottom); }
  void SetHighlighted(bool highlighted);
  theme::Button& ButtonUnlock() const { return buttonUnlock_; }

  // These take the place of the price button, and start hidden.
  theme::Button& AddFootButton(std::string name, theme::Tone tone);
  ui::Box& AddFootNote(std::string name, std::string textName, ui::Sprite icon, std::string term);

  /// Where a picture of that side goes, in front of a glow.
  ui::Box& AddShowcase(float side, float y);

 private:
  float FootY() const;

  ui::ScrollView& scroll_;
  VirtualCurrencyType currency_;
  float buttonHeight_;
  theme::Card background_;
  ui::Image& imageItemBorder_;
  theme::Button& buttonUnlock_;
  ReviviZi::UIButtonVcAmountListener& buttonVcAmountListener_;
  int itemPrice_ = 0;
};

}  // namespace gb
