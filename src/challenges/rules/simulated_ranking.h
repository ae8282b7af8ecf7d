#pragma once

#include <span>
#include <vector>

#include "base/date_time.h"
#include "challenges/rules/challenge_settings.h"
#include "challenges/rules/player.h"

namespace gb {

/// The players whom the local one competes with. No server moves them: each draws a hidden target
/// when a challenge starts, and its points wander towards that target as the days pass.
///
/// The players never move in memory, so pointers to them last as long as the ranking.
class SimulatedRanking {
 public:
  static constexpr int kGuestCount = 600;
  /// How many places the leaderboard lists.
  static constexpr int kListedPlaces = 200;

  /// The roster's players and then the guests, all without points.
  SimulatedRanking();

  /// In the order of their ids.
  std::span<Player> Players() { return players_; }
  std::span<const Player> Players() const { return players_; }
  /// The best first; equals keep the order of their ids.
  std::vector<Player*> Sorted();

  /// New targets, with no points yet.
  void PrepareRankingOnStart(const ChallengeSettings& settings);
  /// New targets, already reached: what is shown before the first challenge.
  void PrepareRankingFirstTime(const ChallengeSettings& settings);
  /// One step of progress. The later in the day, the more players take part in it.
  void Advance(const ChallengeSettings& settings, TimeSpan timeToDayChange, TimeSpan timeToFinish);
  /// Brings everybody to the final score.
  void Finish();

  /// The listed places, with their prizes. `localPlayer`, if any, takes its place among them or
  /// follows as one more entry, and learns its position.
  std::vector<const Player*> DrawUpStandings(Player* localPlayer, int prizeItemId);

  /// Ignores a save that does not hold two numbers for every player.
  void Load();
  void SaveRanking() const;
  void SaveRankingCurrentPoints() const;

 private:
  std::vector<Player> players_;
};

}  // namespace gb
