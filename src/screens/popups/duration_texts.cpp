/*
 * Formats lengths of time as short texts, with the units chosen by the value.
 */
#include "screens/popups/duration_texts.h"

#include <fmt/core.h>

namespace gb {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr double kHoursBeforeDays = 48;
constexpr int kLongestExactBonus = 9 * kSecondsPerMinute;

std::string HoursAndMinutes(TimeSpan span) {
  // Total hours, so a span past a day keeps counting: one day and six hours give "30h 0m".
  const int hours = Truncate<int>(span.TotalHours());
  return hours > 0 ? fmt::format("{}h {}m", hours, span.Minutes())
                   : fmt::format("{}m", span.Minutes());
}

std::string MinutesAndSeconds(int total) {
  const int minutes = total / kSecondsPerMinute;
  const int seconds = total % kSecondsPerMinute;
  return seconds != 0 ? fmt::format("{}m {}s", minutes, seconds) : fmt::format("{}m", minutes);
}

}  // namespace

std::string OfflineTimeText(TimeSpan away) {
  // The limit is exclusive: exactly 48 hours still read "48h 0m", while 49 hours read "2d 1h".
  return away.TotalHours() > kHoursBeforeDays ? fmt::format("{}d {}h", away.Days(), away.Hours())
                                              : HoursAndMinutes(away);
}

std::string RefillTimeText(TimeSpan left) {
  return left.TotalMinutes() >= 1 ? HoursAndMinutes(left) : fmt::format("{}s", left.Seconds());
}

std::string AutoShredTimeText(int seconds) {
  // Zero is kept out of the seconds form and reads "0m".
  const bool underAMinute = seconds != 0 && seconds < kSecondsPerMinute;
  return underAMinute ? fmt::format("{}s", seconds) : MinutesAndSeconds(seconds);
}

std::string BonusDurationText(int seconds) {
  // 545 loses its remainder of 5 and reads "9m"; 540 is not over the limit and stays as it is.
  return MinutesAndSeconds(seconds > kLongestExactBonus ? seconds - seconds % kSecondsPerMinute
                                                        : seconds);
}

}  // namespace gb
