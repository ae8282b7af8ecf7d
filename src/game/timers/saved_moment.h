#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/date_time.h"
#include "base/diagnostics.h"
#include "game/save/save_data_manager.h"

// Deadlines that outlast a pause or a restart are saved as UTC ticks in decimal text.
namespace gb {

/// Nothing if the moment was never set, or is damaged.
inline std::optional<DateTime> LoadMoment(std::string_view key) {
  return DateTime::ParseTicks(SaveDataManager::GetString(key));
}

inline bool WasMomentEverSaved(std::string_view key) {
  return !SaveDataManager::GetString(key).empty();
}

/// Returns `moment`.
inline DateTime SaveMoment(std::string_view key, DateTime moment) {
  SaveDataManager::SetString(key, std::to_string(moment.ticks));
  return moment;
}

/// Negative once the moment has passed, and zero if there is none.
inline TimeSpan TimeUntil(const std::optional<DateTime>& moment) {
  return moment ? *moment - Clock::UtcNow() : TimeSpan{};
}

/// As `TimeUntil`, but never longer than the whole length of the timer.
inline TimeSpan TimeUntil(const std::optional<DateTime>& moment, TimeSpan fullLength) {
  return std::min(TimeUntil(moment), std::max(fullLength, TimeSpan{}));
}

/// A deadline lies at most the whole length of its timer ahead. One further away was set before the
/// clock went back, and is brought back to that length from now, and saved so.
inline void BringBackDeadline(std::string_view key, std::optional<DateTime>& deadline,
                              TimeSpan fullLength) {
  fullLength = std::max(fullLength, TimeSpan{});
  if (deadline && TimeUntil(deadline) > fullLength) {
    LogInfo("The clock went back: {} is brought back to {:.0f} s from now", key,
            fullLength.TotalSeconds());
    deadline = SaveMoment(key, Clock::UtcNow() + fullLength);
  }
}

/// The later of the saved moment and `moment`: a moment saved so stays where it was when the clock
/// goes back.
inline void SaveLatestMoment(std::string_view key, DateTime moment) {
  const std::optional<DateTime> saved = LoadMoment(key);
  SaveMoment(key, saved ? std::max(*saved, moment) : moment);
}

}  // namespace gb
