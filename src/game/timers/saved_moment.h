#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/date_time.h"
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

}  // namespace gb
