/*
 * Builds the tile that the shop cards derive from and takes a press on its price button as far as
 * the purchase. A derived card passes its sizes and node names to the constructor and its price to
 * SetPrice; a press then runs TryToUnlock, which ends in the derived ItemUnlocked. The foot
 * buttons and foot notes share one spot at the bottom and start hidden, so something has to show
 * the one that fits the card's state.
 */
#include "screens/shop/shop_card.h"

#include "interface/widgets/ui_button_vc_amount_listener.h"
#include "interface/widgets/ui_scroll_button.h"
#include "screens/shop/price.h"

namespace gb {
namespace {

constexpr float kFootWidth = ShopCard::kWidth - 68;
constexpr float kFootMargin = 42;
/// Of the foot's height.
constexpr float kFootTextShare = 0.46f;

}  // namespace

// The order of the members in the class matters here: AddFootButton reads scroll_ and
// buttonHeight_, and the border needs the image of background_, so these have to be declared
// before what uses them.
ShopCard::ShopCard(ui::ScrollView& scroll, VirtualCurrencyType currency, const Style& style)
    : scroll_(scroll),
      currency_(currency),
      buttonHeight_(style.buttonHeight),
      background_(
          theme::AddCard(GetBox().Size(kWidth, style.height), "gradientBg", kWidth, style.height)),
      imageItemBorder_(ui::AddImage(background_.image, style.imageBorder, "card_border").Stretch()),
      buttonUnlock_(AddFootButton("buttonUnlock", theme::kGreen)),
      buttonVcAmountListener_(buttonUnlock_.AddPriceListener(currency)) {
  buttonUnlock_.LabelName(style.textPrice).OnClick(this, [this] { TryToUnlock(); });
}

void ShopCard::TryToUnlock() {
  // The checks run from left to right, so the toast of CheckFunds is kept for a locked item with a
  // price of zero or more. With a negative price a press does nothing.
  if (!IsUnlocked() && itemPrice_ >= 0 && CheckFunds(itemPrice_, currency_)) {
    ItemUnlocked();
  }
}

void ShopCard::SetPrice(int price) {
  itemPrice_ = price;
  buttonUnlock_.Text(PriceText(price, currency_));
  buttonVcAmountListener_.SetupVcNeeded(price);
}

void ShopCard::SetHighlighted(bool highlighted) {
  imageItemBorder_.SetColor(highlighted ? ProjectConstants::colorOrange : kWhite);
}

theme::Button& ShopCard::AddFootButton(std::string name, theme::Tone tone) {
  auto& button = theme::AddButton(this, std::move(name), tone).Size(kFootWidth, buttonHeight_);
  button.Label().FontSize(buttonHeight_ * kFootTextShare);
  button.With<ReviviZi::UIScrollButton>(scroll_, button.Press());
  return button.At(ui::kBottom, 0, FootY()).Hide();
}

ui::Box& ShopCard::AddFootNote(std::string name, std::string textName, ui::Sprite icon,
                               std::string term) {
  const float height = buttonHeight_ * 0.86f;
  auto& well = theme::AddWell(this, std::move(name), kFootWidth, height);
  ui::AddImage(well, "icon", std::move(icon)).Size(height * 0.72f).Dock(ui::kMiddleLeft, 14, 0);
  // The first inset clears the icon: at a note height of 100 the icon spans 14 to 86, and the text
  // starts at 90.
  ui::AddLabel(well, std::move(textName), theme::Lettering(height * 0.4f))
      .Term(std::move(term))
      .Inset(height * 0.72f + 18, 6, 18, 8);
  return well.At(ui::kBottom, 0, FootY()).Hide().GetBox();
}

ui::Box& ShopCard::AddShowcase(float side, float y) {
  ui::AddImage(this, "glow", "glow").Tint(kWhite.WithAlpha(0.75f)).Size(kWidth - 20).At(0, y);
  return ui::AddBox(this, "showcase").Size(side).At(0, y);
}

float ShopCard::FootY() const {
  // Half the height is added so that the lower edge stays at the margin whatever the height: a
  // button 100 high gets 42 + 50 = 92.
  return kFootMargin + buttonHeight_ / 2;
}

}  // namespace gb
