#pragma once

#include "engine/ui/ui.h"

namespace gb {

struct Player;
class Portrait;

/// One row of the leaderboard: place, portrait, name, trophies and prize.
class UIChallengesLeaderboardEntry : public ui::Widget {
 public:
  static constexpr float kHeight = 96;

  UIChallengesLeaderboardEntry();

  /// `position` counts from 0.
  void Setup(bool isInTop, int position, const Player& player);

  /// All that the row shows. It may be lent to another parent while the row itself scrolls on.
  ui::Box& Content() const { return content_; }
  ui::Image& BorderTop() const { return *imageBorderTop_; }
  ui::Image& BorderBottom() const { return *imageBorderBottom_; }

 private:
  ui::Box& content_;
  ui::Image* imageBackground_;
  ui::Image* imageBorderTop_;
  ui::Image* imageBorderBottom_;
  ui::Image* imageMedal_;
  ui::Label* textPosition_;
  Portrait* portrait_;
  ui::Label* textNickname_;
  ui::Label* textScore_;
  ui::Image* imageAwardGold_;
  ui::Image* imageAwardItem_;
};

}  // namespace gb
