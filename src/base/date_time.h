#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/number.h"

namespace gb {

/// A length of time in ticks of 100 ns. All arithmetic saturates.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  std::int64_t ticks = 0;

  static constexpr TimeSpan FromSeconds(double seconds) {
    return {Truncate<std::int64_t>(seconds * kTicksPerSecond + (seconds < 0 ? -0.5 : 0.5))};
  }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalDays() const { return In(kTicksPerDay); }

  // The parts of the span as a clock would show them; all are negative for a negative span.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  constexpr TimeSpan operator+(TimeSpan other) const { return {SaturatingAdd(ticks, other.ticks)}; }
  constexpr TimeSpan operator-(TimeSpan other) const {
    return {SaturatingSubtract(ticks, other.ticks)};
  }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr double In(std::int64_t unit) const {
    return static_cast<double>(ticks) / static_cast<double>(unit);
  }
};

/// A reading of the calendar and the clock.
struct CivilTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

/// A point in time in ticks since 0001-01-01, which is also its saved form. It does not know its
/// zone: whoever holds it knows whether it is UTC or local.
struct DateTime {
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  /// The last tick of the year 9999.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  std::int64_t ticks = 0;

  static DateTime FromCivil(const CivilTime& civil);
  static DateTime FromUnixSeconds(double seconds);
  /// Reads a saved tick count; nothing unless it is a number within the calendar.
  static std::optional<DateTime> ParseTicks(std::string_view text);
  /// Reads "2030-01-01T10:00:00Z".
  static std::optional<DateTime> ParseIso(std::string_view text);

  CivilTime ToCivil() const;
  std::string ToIso() const;
  TimeSpan SinceUnixEpoch() const { return *this - DateTime{kUnixEpochTicks}; }
  /// The midnight that began this day.
  DateTime Date() const { return {ticks - ticks % TimeSpan::kTicksPerDay}; }

  /// From UTC to the process's time zone, and back.
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  // Sums stay within the calendar.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + (TimeSpan{} - span); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  TimeSpan operator-(DateTime other) const { return {SaturatingSubtract(ticks, other.ticks)}; }
  constexpr auto operator<=>(const DateTime&) const = default;
};

}  // namespace gb
