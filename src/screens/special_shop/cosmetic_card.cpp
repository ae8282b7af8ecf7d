/*
 * Builds a card for a look of the machine and switches it between locked, owned and in use.
 * Derived classes supply the picture and the calls that store, apply and query the look, and Setup
 * combines their answers into what the card shows. Buying and selecting both end in Select, which
 * changes the machine and then refreshes the row.
 */
#include "screens/special_shop/cosmetic_card.h"

#include "screens/shop/price.h"

namespace gb {
namespace {

using namespace ProjectConstants;

constexpr float kHeight = 600;
/// These cards are shown at about two thirds of their size.
constexpr float kButtonHeight = 152;

constexpr theme::Tone kLocked{colorGradientSpecialItemBgLocked1, colorGradientSpecialItemBgLocked2};
constexpr theme::Tone kUnlocked{colorGradientSpecialItemBgUnlocked1,
                                colorGradientSpecialItemBgUnlocked2};
constexpr theme::Tone kInUse{colorGradientSpecialItemBgSelected1,
                             colorGradientSpecialItemBgSelected2};

}  // namespace

// The picture is created inside the showcase, so showcase_ has to stay declared before it in the
// class.
CosmeticCard::CosmeticCard(CardScroll& scroll)
    : ShopCard(
          scroll.View(), VirtualCurrencyType::Crystals,
          {kHeight, kButtonHeight, "textCustomizationItemPrice", "imageCustomizationItemBorder"}),
      scroll_(scroll),
      showcase_(AddShowcase(330, 84)),
      imageCustomizationItem_(
          ui::AddImage(showcase_, "imageCustomizationItem", {}).KeepAspect().Stretch().Hide()),
      buttonSelect_(AddFootButton("buttonSelect", theme::kBlue)) {
  buttonSelect_.Term(ScriptTerms::Game::Select).OnClick(this, [this] { Select(); });
}

void CosmeticCard::Setup(CustomizableElementDataPtr data) {
  itemData_ = std::move(data);
  SetPrice(itemData_->unlockPrice);
  SetupPicture();

  // Exactly one of unlock button, select button and in-use look is shown. The derived constructor
  // must have called SetInUseLook by now, as the pointer is used without a check.
  const bool inUse = IsUnlocked() && IsOnMachine();
  ButtonUnlock().Show(!IsUnlocked());
  buttonSelect_.Show(IsUnlocked() && !inUse);
  inUseLook_->Show(inUse);
  SetHighlighted(inUse);
  SetBackground(inUse ? kInUse : IsUnlocked() ? kUnlocked : kLocked);
}

void CosmeticCard::Select() {
  // The machine has to change first, because the refreshed cards read their state from it.
  PutOnMachine();
  scroll_.SetupCards();
}

void CosmeticCard::SetPicture(const ui::Sprite& sprite) {
  imageCustomizationItem_.Show(static_cast<bool>(sprite)).SetSprite(sprite);
}

void CosmeticCard::ItemUnlocked() {
  // The purchase is stored before Select refreshes the row, so that this card comes back as
  // unlocked.
  Unlock();
  PayCrystals(Price());
  Select();
}

}  // namespace gb
