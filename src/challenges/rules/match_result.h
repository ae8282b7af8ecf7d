#pragma once

#include "challenges/rules/challenge_settings.h"

namespace gb {

enum class MatchPlayerResult : int { Win, Lose, Draw };

/// How a match ended for one of its sides.
struct MatchResult {
  MatchPlayerResult result = MatchPlayerResult::Draw;
  int score = 0;
  int trophiesChange = 0;
};

/// What a side brings to the end of a match.
struct Contender {
  int score = 0;
  int trophies = 0;
};

/// Beating a stronger rival earns more, and losing to one costs less.
MatchResult JudgeMatch(const ChallengeSettings& settings, Contender side, Contender rival);

/// The next opponent's seconds for a point: `pace` moved towards the player's own in this match.
/// A match without a point has no pace and changes nothing.
float NextOpponentPace(float pace, int matchSeconds, int playerScore);

}  // namespace gb
