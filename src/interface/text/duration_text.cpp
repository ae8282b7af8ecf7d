/*
 * Formats durations as short labels, choosing the units by length.
 */
#include "interface/text/duration_text.h"

#include <fmt/format.h>

namespace gb {

std::string BonusTimeText(TimeSpan time) {
  if (time.TotalHours() >= 1) {
    return fmt::format("{}h {}m", Truncate<int>(time.TotalHours()), time.Minutes());
  }
  // 119 seconds give "119s". 60 and 120 have no odd seconds and fall through to "1m" and "2m".
  if (time.TotalSeconds() <= 120 && time.Seconds() != 0) {
    return fmt::format("{}s", Truncate<int>(time.TotalSeconds()));
  }
  return fmt::format("{}m", time.Minutes());
}

std::string MinutesAndSecondsText(int seconds) {
  const TimeSpan time = TimeSpan::FromSeconds(seconds);
  // Zero ends here as "0m", and 3675 seconds give "1m 15s".
  if (time.Seconds() == 0) {
    return fmt::format("{}m", time.Minutes());
  }
  if (time.Minutes() == 0) {
    return fmt::format("{}s", time.Seconds());
  }
  return fmt::format("{}m {}s", time.Minutes(), time.Seconds());
}

}  // namespace gb
