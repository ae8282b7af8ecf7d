#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"

namespace gb {

class ShopCard;

/// A row of shop cards that scrolls sideways. The cards are built at the first opening and used
/// again; those outside the view are neither drawn nor hit.
class CardScroll : public ui::Widget, public ui::Placeable<CardScroll> {
 public:
  /// Sets the cards up from the game's present state, and centres on the first locked one.
  void TryToPopulateScroll();
  /// The same, without scrolling.
  virtual void SetupCards() = 0;
  bool IsScrollPopulated() const { return !cards_.empty(); }

  /// The unlocked cards, and all of them.
  std::pair<int, int> GetAmountOfUnlockedItems() const;
  /// For the cards that are built from now on.
  void SetCardScale(float scale) { cardScale_ = scale; }
  ui::ScrollView& View() const { return view_; }

 protected:
  /// A card's node is called `cardName`, " - " and the name of what it shows.
  explicit CardScroll(std::string cardName);

  /// Gives every entry a card, building and dropping cards as their number requires.
  template <class Card, class Entry, class Scroll>
  void ShowEntries(const std::vector<Entry>& entries, Scroll& scroll) {
    DropCardsFrom(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      if (i == cards_.size()) {
        cards_.push_back(&AddCardNode().Add<Card>(scroll));
      }
      static_cast<Card*>(cards_[i])->Setup(entries[i]);
    }
    ArrangeCards();
  }

  template <class Card>
  std::vector<Card*> Cards() const {
    std::vector<Card*> cards;
    cards.reserve(cards_.size());
    for (ShopCard* card : cards_) {
      cards.push_back(static_cast<Card*>(card));
    }
    return cards;
  }

 private:
  Node& AddCardNode();
  void DropCardsFrom(size_t count);
  void ArrangeCards();
  void SetInitialScrollPosition();

  ui::ScrollView& view_;
  std::string cardName_;
  std::vector<ShopCard*> cards_;
  float cardScale_ = 1;
};

}  // namespace gb
