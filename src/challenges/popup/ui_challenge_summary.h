#pragma once

#include "engine/ui/ui.h"

namespace gb {

struct Player;

/// The end of a challenge: the player's place, trophies and prize.
class UIChallengeSummary : public ui::Widget {
 public:
  UIChallengeSummary();

  /// `gold` is shown unless the player's place has won an object.
  void Prepare(const Player& player, int gold);

 private:
  ui::Label* textChallengePlace_;
  ui::Label* textChallengeScore_;
  ui::Box* containerAwardItem_;
  ui::Image* imageAwardItem_;
  ui::Label* textAwardItemName_;
  ui::Box* containerAwardCurrencyGold_;
  ui::Label* textAwardGoldAmount_;
};

}  // namespace gb
