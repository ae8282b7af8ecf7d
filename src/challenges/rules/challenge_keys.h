#pragma once

#include <string_view>

#include "game/save/save_keys.h"

/// What the challenges keep in the save, numbers with their ranges. Times are tick counts of the
/// local clock.
namespace gb::ChallengeKeys {

inline constexpr NumberKey kFirstChallenge{"FirstChallenge", Ranges::kFlag};
inline constexpr std::string_view kFinishTime = "challengeFinishTime";
inline constexpr std::string_view kLastRefresh = "lastTimeChallengeRefresh";
inline constexpr NumberKey kFreeEntries{"challengeFreeEntries", Ranges::kNonNegative};
inline constexpr NumberKey kAdsEntries{"currentAdsEntries", Ranges::kNonNegative};
/// From waiting (0) to the reward to collect (3).
inline constexpr NumberKey kState{"challengeState", {0, 3}};
inline constexpr NumberKey kMyPoints{"myPoints", Ranges::kNonNegative};
inline constexpr NumberKey kCycle{"currentChallengeCycle", Ranges::kNonNegative};
inline constexpr std::string_view kRankingPoints = "rankingPoints";
inline constexpr std::string_view kRankingFinalPoints = "rankingFinalPoints";
/// The match whose summary has not been claimed, as a comma list: the player's result, score and
/// trophy change, the opponent's, the opponent's id and the gold that the summary pays. Empty once
/// it has been claimed.
inline constexpr std::string_view kUnclaimedMatch = "unclaimedMatch";
inline constexpr NumberKey kAverageTickOpponent{"averageTickOpponent", Ranges::kNonNegative};

}  // namespace gb::ChallengeKeys
