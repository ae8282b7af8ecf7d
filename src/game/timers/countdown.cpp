#include "game/timers/countdown.h"

#include <algorithm>

#include "base/clock.h"
#include "game/save/save_keys.h"
#include "game/timers/idle_manager.h"
#include "game/timers/saved_moment.h"

namespace gb {
namespace {

// A timer set while the clock is behind ends no sooner in real time once the clock is right again:
// it is counted from the latest moment seen, which the clock set back cannot undo.
DateTime EarliestRealNow() {
  DateTime now = Clock::UtcNow();
  if (const std::optional<DateTime> lastTime = LoadMoment(SaveKeys::kLastTime)) {
    now = std::max(now, *lastTime);
  }
  if (const IdleManager* idle = IdleManager::FindInstance()) {
    now = std::max(now, idle->EarliestRealNow());
  }
  return now;
}

}  // namespace

Countdown::Countdown(std::string_view key, Ticks ticks) : key_(key), ticks_(ticks) {}

bool Countdown::Load(TimeSpan fullLength) {
  fullLength_ = std::max(fullLength, TimeSpan{});
  deadline_ = LoadMoment(key_);
  Read();
  return WasMomentEverSaved(key_);
}

void Countdown::Start(TimeSpan length) {
  StartUntil(OnOwnClock(EarliestRealNow()) + length, length);
}

void Countdown::StartUntil(DateTime moment, TimeSpan fullLength) {
  fullLength_ = std::max(fullLength, TimeSpan{});
  deadline_ = moment;
  SaveMoment(key_, moment);
  Read();
}

void Countdown::Lengthen(TimeSpan more) {
  if (!deadline_ || more <= TimeSpan{}) {
    return;
  }
  deadline_ = *deadline_ + more;
  asRead_ = asRead_ + more;
  fullLength_ = fullLength_ + more;
  SaveMoment(key_, *deadline_);
}

void Countdown::RunOut() {
  constexpr TimeSpan kLeeway = TimeSpan::FromSeconds(1);
  const DateTime now = OnOwnClock(Clock::UtcNow());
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
  const DateTime now = OnOwnClock(readAtWall_ + (Clock::Uptime() - readAt_));
  return std::min(asRead_ - now, fullLength_);
}

DateTime Countdown::OnOwnClock(DateTime utc) const {
  return ticks_ == Ticks::Local ? utc.ToLocal() : utc;
}

void Countdown::Read() {
  readAtWall_ = Clock::UtcNow();
  readAt_ = Clock::Uptime();
  if (deadline_) {
    asRead_ = std::min(*deadline_, OnOwnClock(readAtWall_) + fullLength_);
  }
}

}  // namespace gb
