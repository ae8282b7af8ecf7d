/*
 * Keeps a row of cards in step with a list of entries and lays them out from left to right.
 * Existing cards are reused, and only the surplus at the end is destroyed.
 */
#include "screens/shop/card_scroll.h"

#include <algorithm>

#include "screens/shop/shop_card.h"

namespace gb {
namespace {

constexpr float kCardPitch = 464;
constexpr float kEndPadding = 20;

}  // namespace

CardScroll::CardScroll(std::string cardName)
    : view_(With<ui::ScrollView>(ui::Axis::Horizontal)), cardName_(std::move(cardName)) {}

void CardScroll::TryToPopulateScroll() {
  SetupCards();
  SetInitialScrollPosition();
}

std::pair<int, int> CardScroll::GetAmountOfUnlockedItems() const {
  return {std::ranges::count_if(cards_, &ShopCard::IsUnlocked), std::ssize(cards_)};
}

Node& CardScroll::AddCardNode() {
  // Inactive until `ArrangeCards` shows it, by which time it has been set up and placed.
  return view_.Content().GetNode().AddInactiveChild(cardName_);
}

void CardScroll::DropCardsFrom(size_t count) {
  for (; cards_.size() > count; cards_.pop_back()) {
    cards_.back()->GetNode().Destroy();
  }
}

// At scale 1, three cards are centred at 252, 716 and 1180, and the content is 1432 wide, with 20
// spare at each end.
void CardScroll::ArrangeCards() {
  const float pitch = kCardPitch * cardScale_;
  float length = kEndPadding;
  for (ShopCard* card : cards_) {
    card->GetNode().SetName(cardName_ + " - " + std::string(card->TypeName()));
    card->GetBox().At(ui::kMiddleLeft, length + pitch / 2, 0).Scaled(cardScale_).Show();
    length += pitch;
  }
  view_.Content().SetWidth(length + kEndPadding);
}

void CardScroll::SetInitialScrollPosition() {
  if (cards_.empty()) {
    return;
  }
  const auto locked = std::ranges::find_if_not(cards_, &ShopCard::IsUnlocked);
  // With every card unlocked, the last one is centred.
  view_.CenterOn((locked != cards_.end() ? *locked : cards_.back())->GetBox());
}

}  // namespace gb
