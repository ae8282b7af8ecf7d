#pragma once

#include <span>

#include "challenges/rules/player.h"

namespace gb {

/// Picks opponents from the places just around and above the player's. It favours those with a
/// picture, but not many in a row.
class OpponentPicker {
 public:
  static constexpr int kUsualAvatarProbability = 50;
  static constexpr int kCertainAvatarProbability = 99;

  /// `sorted` holds at least two players, the best first.
  Player& Pick(std::span<Player* const> sorted, int myPoints, int avatarProbability);

 private:
  int opponentsWithAvatarsStreak_ = 0;
};

}  // namespace gb
