#pragma once

#include <optional>

#include "screens/shop/card_scroll.h"

namespace gb {

/// A row of `ObjectCard`s, of which the player may choose one to shred next.
class ObjectScroll : public CardScroll {
 public:
  /// Also ends the highlight of every card.
  void Choose(int itemId);
  void ClearChoice() { currentlySelectedItemId_.reset(); }
  /// Puts the chosen object, if there is one, on the table.
  void RespawnItemIfNecessery() const;
  /// After a change in what objects pay.
  void SetupAllItemsValue() const;

 protected:
  using CardScroll::CardScroll;

 private:
  std::optional<int> currentlySelectedItemId_;
};

}  // namespace gb
