/*
 * Converts tick counts to and from calendar fields, ISO text and the local zone by way of the C
 * library's whole-second Unix time. Fractions of a second do not pass through that library, so the
 * conversions that keep them carry them separately. Sums end in `operator+`, which holds the
 * result between 0 and `kMaxTicks`.
 */
#include "base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace gb {
namespace {

constexpr int kTmBaseYear = 1900;

std::time_t UnixSecondsOf(DateTime time) {
  // Dividing before subtracting rounds down before 1970 too, as long as the ticks are not
  // negative: half a second before the epoch gives -1, not 0.
  return time.ticks / TimeSpan::kTicksPerSecond -
         DateTime::kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

DateTime AtUnixSecond(std::time_t seconds) {
  return DateTime{DateTime::kUnixEpochTicks} +
         TimeSpan{SaturatingMultiply<std::int64_t>(seconds, TimeSpan::kTicksPerSecond)};
}

std::tm FieldsOf(DateTime time) {
  const std::time_t seconds = UnixSecondsOf(time);
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return fields;
}

}  // namespace

DateTime DateTime::FromCivil(const CivilTime& civil) {
  std::tm fields{.tm_sec = civil.second,
                 .tm_min = civil.minute,
                 .tm_hour = civil.hour,
                 .tm_mday = civil.day,
                 .tm_mon = civil.month - 1,
                 .tm_year = civil.year - kTmBaseYear};
  // `timegm` carries fields that are out of range, so January 32 becomes February 1.
  return AtUnixSecond(timegm(&fields)) +
         TimeSpan{civil.millisecond * TimeSpan::kTicksPerMillisecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return DateTime{kUnixEpochTicks}.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
  const auto ticks = ParseNumber<std::int64_t>(text);
  if (!ticks || *ticks < 0 || *ticks > kMaxTicks) {
    return std::nullopt;
  }
  return DateTime{*ticks};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  std::tm fields{};
  if (!strptime(std::string(text).c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields)) {
    return std::nullopt;
  }
  // Printing it again exposes trailing text, and days such as February 30.
  const DateTime time = AtUnixSecond(timegm(&fields));
  return time.ToIso() == text ? std::optional(time) : std::nullopt;
}

CivilTime DateTime::ToCivil() const {
  const std::tm fields = FieldsOf(*this);
  return {.year = fields.tm_year + kTmBaseYear,
          .month = fields.tm_mon + 1,
          .day = fields.tm_mday,
          .hour = fields.tm_hour,
          .minute = fields.tm_min,
          .second = fields.tm_sec,
          .millisecond = static_cast<int>(ticks / TimeSpan::kTicksPerMillisecond % 1000)};
}

std::string DateTime::ToIso() const {
  const CivilTime civil = ToCivil();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", civil.year, civil.month, civil.day,
                     civil.hour, civil.minute, civil.second);
}

DateTime DateTime::ToLocal() const {
  const std::time_t seconds = UnixSecondsOf(*this);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  // The offset is the one in force at that instant, daylight saving included: with two hours,
  // 10:00 UTC becomes 12:00.
  return *this + TimeSpan{fields.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

DateTime DateTime::ToUtc() const {
  std::tm fields = FieldsOf(*this);
  // -1 makes `mktime` work out whether daylight saving applies. `gmtime_r` leaves 0 here, which
  // would read summer times as standard time.
  fields.tm_isdst = -1;
  return AtUnixSecond(std::mktime(&fields)) + TimeSpan{ticks % TimeSpan::kTicksPerSecond};
}

DateTime DateTime::operator+(TimeSpan span) const {
  return {std::clamp<std::int64_t>(SaturatingAdd(ticks, span.ticks), 0, kMaxTicks)};
}

}  // namespace gb
