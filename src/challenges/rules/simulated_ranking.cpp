/*
 * Simulates the rivals of a challenge. Preparing draws the hidden targets, Advance moves points
 * towards them step by step, and Finish closes the remaining distance. DrawUpStandings then sorts
 * pointers into the player list, cuts them to the listed places and fits the local player in.
 * Points and targets are saved as two separate columns in id order, and Load accepts them only as
 * a pair.
 */
#include "challenges/rules/simulated_ranking.h"

#include <algorithm>

#include "base/random.h"
#include "challenges/rules/challenge_keys.h"
#include "challenges/rules/roster.h"
#include "game/catalogue/game_extensions.h"
#include "game/save/save_data_manager.h"

namespace gb {
namespace {

constexpr int kMinutesPerDay = 1440;
/// In this last stretch of a day, everybody moves at every step.
constexpr int kClosingMinutes = 120;
constexpr int kItemPrizePlaces = 3;

// The least share of its points that a player keeps in one step, and at the finish.
constexpr float kKeptPerStep = 0.8f;
constexpr float kKeptAtFinish = 0.9f;

// The bounds may come in either order, since remote settings can put the minimum above the maximum
// or make the points for a loss positive.
int DrawBetween(int a, int b) {
  return Random::Range(std::min(a, b), std::max(a, b));
}

/// The target, unless that would lose more than the rest of `keptShare`.
int Settle(int points, int target, float keptShare) {
  // With 300 points, a target of 200 and a share of 0.8, the result is 240. A target of 280 would
  // be taken as it is.
  const float kept = keptShare * static_cast<float>(points);
  return kept > static_cast<float>(target) ? Truncate<int>(kept) : target;
}

void SortByPoints(std::vector<Player*>& players) {
  // Stability keeps equal players in their previous order, so standings don't shuffle between two
  // calls.
  std::ranges::stable_sort(players, std::greater{}, &Player::points);
}

/// Nobody counts the places below the list, so one is made up from how close the player came.
int DrawUnlistedPosition(int points, int lastListedPoints) {
  const float ratio = static_cast<float>(points) / static_cast<float>(lastListedPoints);
  if (ratio > 0.9f) {
    return Random::Range(210, 300);
  }
  if (ratio > 0.7f) {
    return Random::Range(300, 1000);
  }
  return ratio > 0.4f ? Random::Range(1000, 4000) : Random::Range(4000, 20000);
}

// Needs a list that isn't empty. A local player with fewer points than the last listed one becomes
// an extra entry with a made-up position. Otherwise, also at equal points, the local player
// replaces the last one and moves up by sorting, behind those with the same points.
void Place(Player& player, std::vector<Player*>& listed) {
  if (const int lastPoints = listed.back()->points; lastPoints > player.points) {
    player.currentPosition = DrawUnlistedPosition(player.points, lastPoints);
    listed.push_back(&player);
    return;
  }
  listed.back() = &player;
  SortByPoints(listed);
  player.currentPosition =
      static_cast<int>(std::ranges::find(listed, &player) - listed.begin()) + 1;
}

void SaveColumn(std::string_view key, std::span<const Player> players, int Player::*field) {
  std::vector<int> values(players.size());
  std::ranges::transform(players, values.begin(), field);
  SaveDataManager::SetString(key, GameExtensions::ToCommaString(values));
}

std::vector<int> LoadColumn(std::string_view key) {
  return GameExtensions::CommaStringToIntList(SaveDataManager::GetString(key));
}

}  // namespace

SimulatedRanking::SimulatedRanking() {
  const auto add = [this](std::string nick, std::string_view avatar, bool isGuest) {
    // The id is the size before the insertion, and so the player's index. Load relies on this when
    // it looks up saved values by id.
    players_.push_back({.id = static_cast<int>(players_.size()),
                        .nick = std::move(nick),
                        .avatar = std::string(avatar),
                        .finalPoints = ChallengeSettings{}.maxPointsInRanking,
                        .isGuest = isGuest});
  };
  for (const RosterEntry& entry : Roster()) {
    add(entry.nick, entry.avatar, false);
  }
  for (int guest = 0; guest < kGuestCount; ++guest) {
    add(DrawGuestNickname(), kDefaultAvatar, true);
  }
}

std::vector<Player*> SimulatedRanking::Sorted() {
  std::vector<Player*> sorted(players_.size());
  std::ranges::transform(players_, sorted.begin(), [](Player& player) { return &player; });
  SortByPoints(sorted);
  return sorted;
}

void SimulatedRanking::PrepareRankingOnStart(const ChallengeSettings& settings) {
  // Guests aim lower by a quarter of the minimum. With the coded 200 that is 50, so a draw of 200
  // becomes a target of 150.
  const int guestHandicap = settings.minPointsInRanking / 4;
  for (Player& player : players_) {
    const int target =
        DrawBetween(settings.minPointsInRanking, SaturatingAdd(settings.maxPointsInRanking, 1));
    // The result may be negative if the settings are; saturating arithmetic keeps extreme remote
    // values from overflowing.
    player.finalPoints = SaturatingSubtract(target, player.isGuest ? guestHandicap : 0);
    player.points = 0;
  }
}

void SimulatedRanking::PrepareRankingFirstTime(const ChallengeSettings& settings) {
  PrepareRankingOnStart(settings);
  for (Player& player : players_) {
    player.points = player.finalPoints;
  }
}

void SimulatedRanking::Advance(const ChallengeSettings& settings, TimeSpan timeToDayChange,
                               TimeSpan timeToFinish) {
  // Ten hours before the day changes, 600 minutes are left and 840 are gone, so a player moves
  // with a chance of 840 in 1440. In the closing stretch the full 1440 are used.
  const int minutesLeft = Truncate<int>(timeToDayChange.TotalMinutes());
  const bool isClosing = minutesLeft < kClosingMinutes;
  const int minutesGone = isClosing ? kMinutesPerDay : kMinutesPerDay - minutesLeft;
  const int days = settings.challengeDurationInDays;
  // Counts from 1: of 3 days, 2 whole days left mean day 1, and none left means day 3.
  const int day = days - timeToFinish.Days();
  const int cap = SaturatingMultiply(settings.maxPointsPerDay, day);
  const int worstLuck = SaturatingMultiply(settings.pointsPerLooseBase, 2);
  const int bestLuck = SaturatingMultiply(settings.pointsPerLooseBase, -1);

  for (Player& player : players_) {
    if (Random::Range(0, kMinutesPerDay) >= minutesGone) {
      continue;
    }
    // The share of the target that is due by now. A target of 450 over 3 days gives 150 on day 1,
    // and the aim is then drawn between that and the cap of 180.
    const int onCourse = SaturatingMultiply(player.finalPoints / days, day);
    // Only the closing stretch of the last day aims at the target itself.
    const int aim = day == days && isClosing ? player.finalPoints : DrawBetween(onCourse, cap);
    // Luck shifts the aim by a few match results, from -40 up to 20 with the coded settings.
    const int target = SaturatingAdd(aim, DrawBetween(worstLuck, bestLuck));
    // Falling is limited to a fifth of the points per step. Rising goes straight to the target,
    // but only from below the cap; whoever has reached the cap waits for a later day. Luck can
    // still carry a single rise a little past it.
    if (player.points >= target) {
      player.points = Settle(player.points, target, kKeptPerStep);
    } else if (player.points < cap) {
      player.points = target;
    }
  }
}

void SimulatedRanking::Finish() {
  for (Player& player : players_) {
    // A player below the target jumps to it, while one above keeps at least nine tenths: 500
    // points with a target of 400 end at 450.
    player.points = Settle(player.points, player.finalPoints, kKeptAtFinish);
  }
}

std::vector<const Player*> SimulatedRanking::DrawUpStandings(Player* localPlayer, int prizeItemId) {
  std::vector<Player*> listed = Sorted();
  // The constructor adds 600 guests, so this only ever shortens the list and never fills it with
  // null pointers.
  listed.resize(kListedPlaces);
  if (localPlayer) {
    Place(*localPlayer, listed);
  }
  // Prizes go by place after the local player was fitted in. The extra entry comes after the
  // listed places and so gets gold. The item id is set for everybody, also where the prize is
  // gold.
  for (int place = 1; Player * player : listed) {
    player->prizeType = place++ <= kItemPrizePlaces ? PrizeType::item : PrizeType::gold;
    player->itemId = prizeItemId;
  }
  return {listed.begin(), listed.end()};
}

void SimulatedRanking::Load() {
  const std::vector<int> points = LoadColumn(ChallengeKeys::kRankingPoints);
  const std::vector<int> finalPoints = LoadColumn(ChallengeKeys::kRankingFinalPoints);
  // Both columns are checked before anything is written, so a mismatch leaves the players as they
  // were. A roster that changes its length makes older saves fail this check.
  if (points.size() != players_.size() || finalPoints.size() != players_.size()) {
    return;
  }
  for (Player& player : players_) {
    player.points = points[player.id];
    player.finalPoints = finalPoints[player.id];
  }
}

void SimulatedRanking::SaveRanking() const {
  SaveRankingCurrentPoints();
  SaveColumn(ChallengeKeys::kRankingFinalPoints, players_, &Player::finalPoints);
}

void SimulatedRanking::SaveRankingCurrentPoints() const {
  // Advance and Finish change the points alone, so saving this column is enough after them. New
  // targets need SaveRanking.
  SaveColumn(ChallengeKeys::kRankingPoints, players_, &Player::points);
}

}  // namespace gb
