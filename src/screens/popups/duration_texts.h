#pragma once

#include <string>

#include "base/date_time.h"

// How the popups put a length of time.
namespace gb {

/// "2d 1h", "1h 30m" or "45m".
std::string OfflineTimeText(TimeSpan away);
/// "2h 5m", "30m" or "45s".
std::string RefillTimeText(TimeSpan left);
/// "1m 30s", "2m" or "45s".
std::string AutoShredTimeText(int seconds);
/// "1m 30s", "0m 45s" or "1m"; over nine minutes, without the seconds.
std::string BonusDurationText(int seconds);

}  // namespace gb
