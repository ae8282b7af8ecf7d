#pragma once

#include <string>

#include "base/date_time.h"

namespace gb {

/// "1h 2m" from an hour on, "2m" beyond two minutes, then "90s"; a whole minute is "1m".
std::string BonusTimeText(TimeSpan time);

/// "45s", "1m 15s" or "1m". Hours are left out.
std::string MinutesAndSecondsText(int seconds);

}  // namespace gb
