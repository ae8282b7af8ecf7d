/*
 * Chooses an opponent in three steps: it cuts a window out of the sorted ranking, splits it by
 * whether a player has a picture, and draws from one of the two lists. The streak counter is the
 * only state kept between calls, so the calls for one player should go to the same picker.
 */
#include "challenges/rules/opponent_picker.h"

#include <algorithm>
#include <vector>

#include "base/random.h"

namespace gb {
namespace {

constexpr int kPlacesAbove = 30;
constexpr int kPlacesBelow = 4;
constexpr int kLongestStreak = 3;

/// The places around the lowest one that has more points than the player.
std::span<Player* const> Neighbours(std::span<Player* const> sorted, int myPoints) {
  const int last = static_cast<int>(sorted.size()) - 1;
  int anchor = last;
  // Stops at 1 even if the player beats everybody, so the window keeps at least one place when the
  // ranking has only two.
  while (anchor > 1 && sorted[anchor]->points <= myPoints) {
    --anchor;
  }
  // The end is exclusive and never passes `last`, which leaves the very last place out. Among 600
  // players an anchor of 100 gives the places 70 to 104.
  return {sorted.begin() + std::max(anchor - kPlacesAbove, 0),
          sorted.begin() + std::min(anchor + kPlacesBelow + 1, last)};
}

}  // namespace

Player& OpponentPicker::Pick(std::span<Player* const> sorted, int myPoints, int avatarProbability) {
  std::vector<Player*> pictured;
  std::vector<Player*> faceless;
  for (Player* player : Neighbours(sorted, myPoints)) {
    (player->HasAvatar() ? pictured : faceless).push_back(player);
  }

  const bool streakIsOver = opponentsWithAvatarsStreak_ >= kLongestStreak;
  const bool wantsPicture =
      !streakIsOver && (Random::Range(0, 99) <= avatarProbability || Random::Range(0, 2) == 0);
  // An empty list hands the choice to the other one. The window is never empty, so the chosen list
  // has somebody in it.
  const bool takesPicture = wantsPicture ? !pictured.empty() : faceless.empty();
  // A finished streak starts again from 0, even when a pictured opponent had to be taken for want
  // of others.
  opponentsWithAvatarsStreak_ = takesPicture && !streakIsOver ? opponentsWithAvatarsStreak_ + 1 : 0;

  // The weakest of a list is drawn only when it is alone.
  const std::vector<Player*>& list = takesPicture ? pictured : faceless;
  return *list[Random::Range(0, static_cast<int>(list.size()) - 1)];
}

}  // namespace gb
