/*
 * Builds the challenge settings by starting from the coded defaults and letting the remote
 * configuration replace each number in turn. A field's current value goes into the lookup together
 * with its key and an allowed range, and the result is written back to the same field.
 */
#include "challenges/rules/challenge_settings.h"

#include <algorithm>

#include "game/remote/remote_parameters.h"

namespace gb {

ChallengeSettings ChallengeSettings::FromRemote() {
  const auto read = [](std::string_view key, int& value, const ValueRange& range) {
    value = RemoteParameters::GetParameter(key, value, range);
  };
  ChallengeSettings settings;
  read("maxPointsInRanking", settings.maxPointsInRanking, Ranges::kAny);
  read("minPointsInRanking", settings.minPointsInRanking, Ranges::kAny);
  read("maxPointsPerDay", settings.maxPointsPerDay, Ranges::kAny);
  read("freeEntries", settings.freeEntries, Ranges::kNonNegative);
  read("adsEntries", settings.adsEntries, Ranges::kNonNegative);
  read("pointsPerWinBase", settings.pointsPerWinBase, Ranges::kAny);
  read("pointsPerLooseBase", settings.pointsPerLooseBase, Ranges::kAny);
  read("challengeDurationInDays", settings.challengeDurationInDays, Ranges::kNonNegative);
  read("challengeBreakInMinutes", settings.challengeBreakInMinutes, Ranges::kNonNegative);
  read("firstChallengeFromStartInMinutes", settings.firstChallengeFromStartInMinutes,
       Ranges::kNonNegative);
  // This key differs from the name of its field, so neither can be derived from the other.
  read("fightDurationInSeconds", settings.gameDurationInSeconds, Ranges::kNonNegative);
  // SimulatedRanking::Advance divides by the number of days, so a 0 must not get through.
  settings.challengeDurationInDays = std::max(settings.challengeDurationInDays, 1);
  return settings;
}

}  // namespace gb
