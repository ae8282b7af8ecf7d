#pragma once

#include <string_view>

/// What the challenges keep in the save. Times are tick counts of the local clock.
namespace gb::ChallengeKeys {

inline constexpr std::string_view kFirstChallenge = "FirstChallenge";
inline constexpr std::string_view kFinishTime = "challengeFinishTime";
inline constexpr std::string_view kLastRefresh = "lastTimeChallengeRefresh";
inline constexpr std::string_view kFreeEntries = "challengeFreeEntries";
inline constexpr std::string_view kAdsEntries = "currentAdsEntries";
inline constexpr std::string_view kState = "challengeState";
inline constexpr std::string_view kMyPoints = "myPoints";
inline constexpr std::string_view kCycle = "currentChallengeCycle";
inline constexpr std::string_view kRankingPoints = "rankingPoints";
inline constexpr std::string_view kRankingFinalPoints = "rankingFinalPoints";
inline constexpr std::string_view kAverageTickOpponent = "averageTickOpponent";

}  // namespace gb::ChallengeKeys
