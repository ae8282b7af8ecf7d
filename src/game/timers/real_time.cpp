#include "game/timers/real_time.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "base/clock.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/timers/saved_moment.h"

namespace gb {
namespace {

/// A disagreement this small is the two clocks' drift, and moves nothing.
constexpr TimeSpan kDrift = TimeSpan::FromSeconds(2);
constexpr std::string_view kClockSuffix = "Clock";

/// A clock that places moments: on one boot, the calendar's moment at which the boot clock read
/// zero. Now on it is that moment plus the boot clock's reading.
struct PlacingClock {
  std::string bootId;
  TimeSpan bootStart;

  bool operator==(const PlacingClock&) const = default;
};

/// The clock that this run places now on.
PlacingClock placed;
/// How far the moment last seen on another boot lies ahead of this start's now.
TimeSpan seenAhead;

DateTime On(const PlacingClock& clock, TimeSpan bootClock) {
  return DateTime{} + (clock.bootStart + bootClock);
}

std::string ClockKey(std::string_view key) {
  return std::string(key) + std::string(kClockSuffix);
}

/// Saved as the boot's id and the ticks of its start, apart by the last '@'.
std::string ClockText(const PlacingClock& clock) {
  return clock.bootId + "@" + std::to_string(clock.bootStart.ticks);
}

std::optional<PlacingClock> ParseClock(std::string_view text) {
  const std::size_t at = text.rfind('@');
  if (at == std::string_view::npos || at == 0) {
    return std::nullopt;
  }
  const std::string_view ticks = text.substr(at + 1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(ticks.data(), ticks.data() + ticks.size(), value);
  if (error != std::errc{} || end != ticks.data() + ticks.size()) {
    return std::nullopt;
  }
  return PlacingClock{std::string(text.substr(0, at)), TimeSpan{value}};
}

bool IsClockText(std::string_view text) {
  return text.empty() || ParseClock(text);
}

std::optional<TimeSpan> LoadSpan(std::string_view key) {
  const std::optional<DateTime> ticks = LoadMoment(key);
  return ticks ? std::optional(TimeSpan{ticks->ticks}) : std::nullopt;
}

/// The clock of the boot record, if it can be of this boot: its reading not later than the boot
/// clock's now, and the boot's start it tells not before any boot clock ran.
std::optional<PlacingClock> RecordClock(const Clock::Boot& boot) {
  const std::optional<DateTime> moment = LoadMoment(SaveKeys::kBootClockMoment);
  const std::optional<TimeSpan> reading = LoadSpan(SaveKeys::kBootClock);
  const std::string id = SaveDataManager::GetString(SaveKeys::kBootId);
  if (boot.id.empty() || id != boot.id || !moment || !reading || *reading > boot.time ||
      *reading < TimeSpan{} || *moment - *reading < DateTime{DateTime::kUnixEpochTicks}) {
    return std::nullopt;
  }
  return PlacingClock{id, *moment - DateTime{} - *reading};
}

/// The clock that a moment was placed on. A moment saved without one, by an older game, was placed
/// on the clock of the boot record.
std::optional<PlacingClock> ClockOf(std::string_view key,
                                    const std::optional<PlacingClock>& record) {
  if (const std::optional<PlacingClock> clock =
          ParseClock(SaveDataManager::GetString(ClockKey(key), {}, IsClockText))) {
    return clock;
  }
  return record;
}

bool Agree(TimeSpan one, TimeSpan other) {
  const TimeSpan apart = one - other;
  return apart <= kDrift && TimeSpan{} - apart <= kDrift;
}

}  // namespace

void RealTime::Begin(std::span<const SavedMoment> moments) {
  const Clock::Boot boot = Clock::CurrentBoot();
  const std::optional<PlacingClock> record = RecordClock(boot);
  std::vector<std::optional<PlacingClock>> clocks;
  for (const SavedMoment& moment : moments) {
    clocks.push_back(ClockOf(moment.key, record));
  }

  PlacingClock now{boot.id, Clock::UtcNow() - DateTime{} - boot.time};
  std::vector<std::optional<PlacingClock>> known{record};
  known.insert(known.end(), clocks.begin(), clocks.end());
  for (const std::optional<PlacingClock>& clock : known) {
    if (clock && clock->bootId == boot.id && Agree(clock->bootStart, now.bootStart)) {
      now = *clock;
      break;
    }
  }
  placed = now;
  seenAhead = {};
  const std::optional<DateTime> seen = LoadMoment(SaveKeys::kBootClockMoment);
  if (seen && SaveDataManager::GetString(SaveKeys::kBootId) != boot.id) {
    seenAhead = std::max(*seen - UtcNow(), TimeSpan{});
  }

  for (std::size_t index = 0; index < moments.size(); ++index) {
    const std::optional<PlacingClock>& clock = clocks[index];
    const std::optional<DateTime> saved = LoadMoment(moments[index].key);
    if (!clock || clock->bootId != now.bootId || *clock == now || !saved) {
      continue;
    }
    // Counted in ticks, so that a move back is exact; one that leaves the calendar is not made.
    const std::int64_t move = SaturatingSubtract(now.bootStart.ticks, clock->bootStart.ticks);
    const std::int64_t moved = SaturatingAdd(saved->ticks, move);
    if (moved >= 0 && moved <= DateTime::kMaxTicks) {
      SaveMoment(moments[index].key, DateTime{moved});
    }
  }
}

DateTime RealTime::UtcNow() {
  if (Clock::BootId() != placed.bootId) {
    return Clock::UtcNow();
  }
  return On(placed, Clock::BootClock());
}

bool RealTime::PlacedOnThisBoot(std::string_view key) {
  const std::optional<PlacingClock> clock =
      ParseClock(SaveDataManager::GetString(ClockKey(key), {}, IsClockText));
  return clock && clock->bootId == placed.bootId;
}

DateTime RealTime::OnClockOf(std::string_view key, DateTime moment) {
  const std::optional<PlacingClock> clock =
      ParseClock(SaveDataManager::GetString(ClockKey(key), {}, IsClockText));
  if (!clock || clock->bootId != placed.bootId) {
    return moment;
  }
  return moment + (clock->bootStart - placed.bootStart);
}

TimeSpan RealTime::HeldBack(std::string_view key) {
  return PlacedOnThisBoot(key) ? TimeSpan{} : seenAhead;
}

DateTime RealTime::SaveMoment(std::string_view key, DateTime moment) {
  const Clock::Boot boot = Clock::CurrentBoot();
  const PlacingClock clock = boot.id == placed.bootId
                                 ? placed
                                 : PlacingClock{boot.id, Clock::UtcNow() - DateTime{} - boot.time};
  SaveDataManager::SetString(ClockKey(key), ClockText(clock));
  return gb::SaveMoment(key, moment);
}

void RealTime::Record() {
  const Clock::Boot boot = Clock::CurrentBoot();
  SaveDataManager::SetString(SaveKeys::kBootId, boot.id);
  SaveDataManager::SetString(SaveKeys::kBootClock, std::to_string(boot.time.ticks));
  gb::SaveMoment(SaveKeys::kBootClockMoment, UtcNow());
}

std::optional<DateTime> RealTime::LastRecorded() {
  const Clock::Boot boot = Clock::CurrentBoot();
  const DateTime now = UtcNow();
  const std::optional<TimeSpan> reading = LoadSpan(SaveKeys::kBootClock);
  if (!boot.id.empty() && SaveDataManager::GetString(SaveKeys::kBootId) == boot.id && reading &&
      *reading >= TimeSpan{} && *reading <= boot.time) {
    return now - (boot.time - *reading);
  }
  // An older game kept only when the player was last seen.
  std::optional<DateTime> moment = LoadMoment(SaveKeys::kBootClockMoment);
  if (!moment) {
    moment = LoadMoment(SaveKeys::kLastTime);
  }
  return moment ? std::optional(std::min(*moment, now)) : std::nullopt;
}

}  // namespace gb
