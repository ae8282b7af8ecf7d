#pragma once

#include <string>
#include <string_view>

namespace gb {

/// The avatar key of a player without a picture.
inline constexpr std::string_view kDefaultAvatar = "Default";

enum class PrizeType : int { gold, item };

/// One entry of the leaderboard.
struct Player {
  /// A simulated player's index in the ranking. The local player shares its id with a guest, so
  /// tell it by `isPlayer`.
  int id = 0;
  std::string nick;
  std::string avatar{kDefaultAvatar};
  int points = 0;
  /// Where a simulated player's points are heading in this challenge.
  int finalPoints = 0;

  // As of the last standings that were drawn up.
  int currentPosition = 0;
  PrizeType prizeType = PrizeType::gold;
  int itemId = 0;

  bool isPlayer = false;
  bool isGuest = false;

  bool HasAvatar() const { return avatar != kDefaultAvatar; }
};

}  // namespace gb
