#pragma once

#include <string_view>

#include "game/save/save_keys.h"

/// What the challenges keep in the save, numbers with their ranges. Times are tick counts of the
/// local clock.
namespace gb::ChallengeKeys {

inline constexpr NumberKey kFirstChallenge{"FirstChallenge", Ranges::kFlag};
inline constexpr std::string_view kFinishTime = "challengeFinishTime";
inline constexpr std::string_view kLastRefresh = "lastTimeChallengeRefresh";
/// When the current or last challenge was opened.
inline constexpr std::string_view kStartTime = "challengeStartTime";
inline constexpr NumberKey kFreeEntries{"challengeFreeEntries", Ranges::kNonNegative};
inline constexpr NumberKey kAdsEntries{"currentAdsEntries", Ranges::kNonNegative};
/// From waiting (0) to the reward to collect (3).
inline constexpr NumberKey kState{"challengeState", {0, 3}};
inline constexpr NumberKey kMyPoints{"myPoints", Ranges::kNonNegative};
inline constexpr NumberKey kCycle{"currentChallengeCycle", Ranges::kNonNegative};
inline constexpr std::string_view kRankingPoints = "rankingPoints";
inline constexpr std::string_view kRankingFinalPoints = "rankingFinalPoints";
inline constexpr NumberKey kAverageTickOpponent{"averageTickOpponent", Ranges::kNonNegative};

}  // namespace gb::ChallengeKeys
