#include "challenges/rules/challenge_settings.h"

#include <algorithm>

#include "game/remote/remote_parameters.h"

namespace gb {

ChallengeSettings ChallengeSettings::FromRemote() {
  const auto read = [](std::string_view key, int& value) {
    value = RemoteParameters::GetParameter(key, value);
  };
  ChallengeSettings settings;
  read("maxPointsInRanking", settings.maxPointsInRanking);
  read("minPointsInRanking", settings.minPointsInRanking);
  read("maxPointsPerDay", settings.maxPointsPerDay);
  read("freeEntries", settings.freeEntries);
  read("adsEntries", settings.adsEntries);
  read("pointsPerWinBase", settings.pointsPerWinBase);
  read("pointsPerLooseBase", settings.pointsPerLooseBase);
  read("challengeDurationInDays", settings.challengeDurationInDays);
  read("challengeBreakInMinutes", settings.challengeBreakInMinutes);
  read("firstChallengeFromStartInMinutes", settings.firstChallengeFromStartInMinutes);
  read("fightDurationInSeconds", settings.gameDurationInSeconds);
  settings.challengeDurationInDays = std::max(settings.challengeDurationInDays, 1);
  return settings;
}

}  // namespace gb
