#pragma once

#include <fmt/core.h>

#include <string>

#include "base/date_time.h"

namespace gb {

/// "2d 3h 4m", "3h 4m", "4m" or "5s". Exactly one of a unit is told in the next smaller one.
inline std::string CountdownText(TimeSpan left) {
  if (left.TotalHours() > 24) {
    return fmt::format("{}d {}h {}m", left.Days(), left.Hours(), left.Minutes());
  }
  if (left.TotalMinutes() > 60) {
    return fmt::format("{}h {}m", Truncate<int>(left.TotalHours()), left.Minutes());
  }
  if (left.TotalSeconds() > 60) {
    return fmt::format("{}m", Truncate<int>(left.TotalMinutes()));
  }
  return fmt::format("{}s", Truncate<int>(left.TotalSeconds()));
}

}  // namespace gb
