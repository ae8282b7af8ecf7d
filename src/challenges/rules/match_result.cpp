/*
 * Scores a finished match for one side at a time, and works out how fast the next opponent should
 * be. Both functions depend on their arguments alone.
 */
#include "challenges/rules/match_result.h"

#include <algorithm>

#include "base/number.h"

namespace gb {
namespace {

constexpr int kGapPerTrophy = 5;

// The share of the way that the opponent goes towards a faster, and towards a slower player.
constexpr float kCatchUp = 0.3f;
constexpr float kEaseOff = 0.5f;

}  // namespace

MatchResult JudgeMatch(const ChallengeSettings& settings, Contender side, Contender rival) {
  // Integer division drops the remainder, so fewer than 5 trophies of difference count as none. A
  // rival who is 100 ahead gives 20: with the coded settings a win then earns 50 + 10 = 60, and a
  // loss costs -20 + 20 = 0.
  const int gap = SaturatingSubtract(rival.trophies, side.trophies) / kGapPerTrophy;
  if (side.score > rival.score) {
    return {MatchPlayerResult::Win, side.score,
            SaturatingAdd(settings.pointsPerWinBase, std::clamp(gap, -20, 10))};
  }
  if (side.score < rival.score) {
    return {MatchPlayerResult::Lose, side.score,
            SaturatingAdd(settings.pointsPerLooseBase, std::clamp(gap, -10, 20))};
  }
  // A draw pays the loss with its sign turned, 20 for -20, whatever the gap.
  return {MatchPlayerResult::Draw, side.score, SaturatingMultiply(settings.pointsPerLooseBase, -1)};
}

float NextOpponentPace(float pace, int matchSeconds, int playerScore) {
  if (playerScore <= 0 || matchSeconds <= 0) {
    return pace;
  }
  // 60 seconds and 20 points make 3 seconds a point. A pace of 6 then drops to 5.1, and a pace of
  // 2 rises to 2.5.
  const float playerPace = static_cast<float>(matchSeconds) / static_cast<float>(playerScore);
  return pace > playerPace ? pace + (playerPace - pace) * kCatchUp
                           : playerPace + (pace - playerPace) * kEaseOff;
}

}  // namespace gb
