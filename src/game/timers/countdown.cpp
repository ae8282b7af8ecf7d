#include "game/timers/countdown.h"

#include <algorithm>

#include "base/clock.h"
#include "game/timers/real_time.h"
#include "game/timers/saved_moment.h"

namespace gb {

Countdown::Countdown(std::string_view key, Ticks ticks) : key_(key), ticks_(ticks) {}

bool Countdown::Load(TimeSpan fullLength) {
  fullLength_ = std::max(fullLength, TimeSpan{});
  deadline_ = LoadMoment(key_);
  if (deadline_) {
    const DateTime now = Now();
    // One further ahead than the timer's length, which only a damaged or edited save or a clock
    // once far ahead leaves, is saved bounded, so that every later start counts on from there: it
    // costs the timer its full length once, never more.
    if (*deadline_ - now > fullLength_ + ZoneSlack()) {
      deadline_ = RealTime::SaveMoment(key_, now + fullLength_);
    }
    Read(*deadline_ - now);
  }
  return WasMomentEverSaved(key_);
}

void Countdown::Start(TimeSpan length) {
  fullLength_ = std::max(length, TimeSpan{});
  deadline_ = RealTime::SaveMoment(key_, Now() + length);
  // Counted from the length itself, which a deadline at the calendar's end cannot hold.
  Read(length);
}

void Countdown::StartUntil(DateTime moment, TimeSpan fullLength) {
  fullLength_ = std::max(fullLength, TimeSpan{});
  deadline_ = RealTime::SaveMoment(key_, moment);
  Read(moment - Now());
}

void Countdown::Lengthen(TimeSpan more) {
  if (!deadline_ || more <= TimeSpan{}) {
    return;
  }
  deadline_ = RealTime::SaveMoment(key_, *deadline_ + more);
  dueAt_ = dueAt_ + more;
  fullLength_ = fullLength_ + more;
}

void Countdown::RunOut() {
  constexpr TimeSpan kLeeway = TimeSpan::FromSeconds(1);
  const DateTime now = Now();
  if (deadline_ && *deadline_ - now > std::max(Left(), TimeSpan{}) + kLeeway) {
    StartUntil(now, fullLength_);
  }
}

void Countdown::Forget() {
  deadline_.reset();
}

TimeSpan Countdown::Left() const {
  if (!deadline_) {
    return {};
  }
  // A zone further ahead brings a local deadline nearer.
  const TimeSpan left = dueAt_ - Clock::BootClock() - (ZoneOffset() - zoneAtRead_);
  return std::min(left, fullLength_);
}

DateTime Countdown::Now() const {
  const DateTime utc = RealTime::UtcNow();
  return ticks_ == Ticks::Local ? utc.ToLocal() : utc;
}

TimeSpan Countdown::ZoneSlack() const {
  // The furthest apart that two zones' local clocks are, which a local deadline may lie beyond
  // its length once the zone changes.
  constexpr TimeSpan kZonesApart = TimeSpan::FromHours(26);
  return ticks_ == Ticks::Local ? kZonesApart : TimeSpan{};
}

TimeSpan Countdown::ZoneOffset() const {
  if (ticks_ != Ticks::Local) {
    return {};
  }
  const DateTime utc = RealTime::UtcNow();
  return utc.ToLocal() - utc;
}

void Countdown::Read(TimeSpan left) {
  dueAt_ = Clock::BootClock() + std::min(left, fullLength_);
  zoneAtRead_ = ZoneOffset();
}

}  // namespace gb
