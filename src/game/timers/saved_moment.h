#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "game/save/save_data_manager.h"

// Moments that outlast a pause or a restart are saved as ticks in decimal text. A timer reads its
// deadline through `Countdown`.
namespace gb {

/// What a moment's key can hold: nothing, or the ticks of a moment.
inline bool IsMomentText(std::string_view text) {
  return text.empty() || DateTime::ParseTicks(text);
}

/// Nothing if the moment was never set, or is damaged.
inline std::optional<DateTime> LoadMoment(std::string_view key) {
  return DateTime::ParseTicks(SaveDataManager::GetString(key, {}, IsMomentText));
}

inline bool WasMomentEverSaved(std::string_view key) {
  return !SaveDataManager::GetString(key).empty();
}

/// Returns `moment`.
inline DateTime SaveMoment(std::string_view key, DateTime moment) {
  SaveDataManager::SetString(key, std::to_string(moment.ticks));
  return moment;
}

/// The later of the saved moment and `moment`: a moment saved so stays where it was when the clock
/// goes back.
inline void SaveLatestMoment(std::string_view key, DateTime moment) {
  const std::optional<DateTime> saved = LoadMoment(key);
  SaveMoment(key, saved ? std::max(*saved, moment) : moment);
}

}  // namespace gb
