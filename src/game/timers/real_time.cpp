#include "game/timers/real_time.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/number.h"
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

/// The boot record as the save holds it.
struct BootRecord {
  std::string bootId;
  std::optional<TimeSpan> reading;
  std::optional<DateTime> moment;
  TimeSpan behind;
};

/// Where this run places now.
PlacingClock placed;
/// How far behind the moment last seen on an earlier boot this boot's clock was taken to stand.
TimeSpan behind;
/// What a moment placed on another boot moves by to this run's clock: one of the boot that wrote
/// the record, and one of any other.
std::string recordBootId;
TimeSpan recordBootShift;
TimeSpan otherBootShift;

std::string ClockKey(std::string_view key) {
  return std::string(key) + std::string(kClockSuffix);
}

/// The clock that a moment stands on, and the one of the same boot that first placed it.
struct MomentClock {
  PlacingClock clock;
  TimeSpan firstStart;
};

/// Saved as the boot's id, the ticks of its start and those of the first one, apart by '@'.
std::string ClockText(const MomentClock& clock) {
  return clock.clock.bootId + "@" + std::to_string(clock.clock.bootStart.ticks) + "@" +
         std::to_string(clock.firstStart.ticks);
}

std::optional<TimeSpan> ParseTicks(std::string_view text) {
  const std::optional<std::int64_t> ticks = ParseNumber<std::int64_t>(text);
  return ticks ? std::optional(TimeSpan{*ticks}) : std::nullopt;
}

std::optional<MomentClock> ParseMomentClock(std::string_view text) {
  const std::size_t at = text.find('@');
  const std::size_t second = at == std::string_view::npos ? at : text.find('@', at + 1);
  if (at == std::string_view::npos || at == 0 || second == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<TimeSpan> start = ParseTicks(text.substr(at + 1, second - at - 1));
  const std::optional<TimeSpan> first = ParseTicks(text.substr(second + 1));
  if (!start || !first) {
    return std::nullopt;
  }
  return MomentClock{{std::string(text.substr(0, at)), *start}, *first};
}

std::optional<PlacingClock> ParseClock(std::string_view text) {
  const std::optional<MomentClock> clock = ParseMomentClock(text);
  return clock ? std::optional(clock->clock) : std::nullopt;
}

bool IsClockText(std::string_view text) {
  return text.empty() || ParseClock(text);
}

std::optional<TimeSpan> LoadSpan(std::string_view key) {
  const std::optional<DateTime> ticks = LoadMoment(key);
  return ticks ? std::optional(TimeSpan{ticks->ticks}) : std::nullopt;
}

BootRecord LoadRecord() {
  return {.bootId = SaveDataManager::GetString(SaveKeys::kBootId),
          .reading = LoadSpan(SaveKeys::kBootClock),
          .moment = LoadMoment(SaveKeys::kBootClockMoment),
          .behind = LoadSpan(SaveKeys::kBootClockBehind).value_or(TimeSpan{})};
}

/// The clock that the record was written on. None if it tells a boot that began before any boot
/// clock ran, as only a damaged or edited record does, or, on this boot, a reading still to come.
std::optional<PlacingClock> RecordClock(const BootRecord& record, const Clock::Boot& boot) {
  if (record.bootId.empty() || !record.moment || !record.reading || *record.reading < TimeSpan{} ||
      *record.moment - *record.reading < DateTime{DateTime::kUnixEpochTicks} ||
      (record.bootId == boot.id && *record.reading > boot.time)) {
    return std::nullopt;
  }
  return PlacingClock{record.bootId, *record.moment - DateTime{} - *record.reading};
}

std::optional<PlacingClock> SavedClockOf(std::string_view key) {
  return ParseClock(SaveDataManager::GetString(ClockKey(key), {}, IsClockText));
}

/// The clock that a moment was placed on. A moment saved without one, by an older game, was placed
/// on the clock of the boot record.
std::optional<PlacingClock> ClockOf(std::string_view key,
                                    const std::optional<PlacingClock>& record) {
  const std::optional<PlacingClock> clock = SavedClockOf(key);
  return clock ? clock : record;
}

/// The clock of this boot that first placed the moment saved under `key`, if it is of this boot.
std::optional<PlacingClock> FirstClockOf(std::string_view key, const std::string& bootId) {
  const std::optional<MomentClock> clock =
      ParseMomentClock(SaveDataManager::GetString(ClockKey(key), {}, IsClockText));
  if (!clock || clock->clock.bootId != bootId) {
    return std::nullopt;
  }
  return PlacingClock{bootId, clock->firstStart};
}

void SaveClock(std::string_view key, const MomentClock& clock) {
  SaveDataManager::SetString(ClockKey(key), ClockText(clock));
}

bool Agree(TimeSpan one, TimeSpan other) {
  const TimeSpan apart = one - other;
  return apart <= kDrift && TimeSpan{} - apart <= kDrift;
}

/// What a moment placed on `clock` moves by to this run's clock.
TimeSpan ShiftFrom(const PlacingClock& clock) {
  if (clock.bootId == placed.bootId) {
    return placed.bootStart - clock.bootStart;
  }
  return clock.bootId == recordBootId ? recordBootShift : otherBootShift;
}

/// `moment` moved by `shift`, unless that leaves the calendar.
std::optional<DateTime> Moved(DateTime moment, TimeSpan shift) {
  const std::int64_t moved = SaturatingAdd(moment.ticks, shift.ticks);
  return moved >= 0 && moved <= DateTime::kMaxTicks ? std::optional(DateTime{moved}) : std::nullopt;
}

}  // namespace

void RealTime::Begin(std::span<const SavedMoment> moments) {
  const Clock::Boot boot = Clock::CurrentBoot();
  const DateTime wall = Clock::UtcNow();
  const BootRecord record = LoadRecord();
  const std::optional<PlacingClock> recordClock = RecordClock(record, boot);
  std::vector<std::optional<PlacingClock>> clocks;
  for (const SavedMoment& moment : moments) {
    clocks.push_back(ClockOf(moment.key, recordClock));
  }

  PlacingClock now{boot.id, wall - DateTime{} - boot.time};
  // A wall clock within its drift of one that placed a moment on this boot is that clock.
  std::vector<std::optional<PlacingClock>> known{recordClock};
  for (const SavedMoment& moment : moments) {
    known.push_back(FirstClockOf(moment.key, boot.id));
  }
  known.insert(known.end(), clocks.begin(), clocks.end());
  for (const std::optional<PlacingClock>& clock : known) {
    if (clock && clock->bootId == boot.id && Agree(clock->bootStart, now.bootStart)) {
      now = *clock;
      break;
    }
  }
  placed = now;

  recordBootId.clear();
  recordBootShift = {};
  otherBootShift = {};
  if (recordClock && recordClock->bootId == boot.id) {
    // A clock put forward here catches up with what was held back; one put back holds nothing
    // more, since the earlier boots placed their moments on their own clocks.
    const TimeSpan forward = now.bootStart - recordClock->bootStart;
    behind = std::clamp(record.behind - forward, TimeSpan{}, std::max(record.behind, TimeSpan{}));
  } else if (recordClock) {
    // Across a restart of the machine nothing is measured. A clock that has gone on by at least
    // as much as the last boot's was held back is taken as right, and that boot's as behind; then
    // now is the wall clock, and if the moment last seen lies still ahead of it, the moments are
    // held back by that much, late and never early.
    const TimeSpan held = std::max(record.behind, TimeSpan{});
    const TimeSpan caughtUp =
        held > TimeSpan{} && wall - *record.moment >= held ? held : TimeSpan{};
    behind = std::max((*record.moment + caughtUp) - wall, TimeSpan{});
    recordBootId = record.bootId;
    recordBootShift = caughtUp - behind;
    // A moment still on the clock of an earlier boot than that was not held back there.
    otherBootShift = recordBootShift;
  } else {
    behind = {};
  }

  for (std::size_t index = 0; index < moments.size(); ++index) {
    const std::optional<PlacingClock>& clock = clocks[index];
    const std::optional<DateTime> saved = LoadMoment(moments[index].key);
    const TimeSpan shift = clock ? ShiftFrom(*clock) : TimeSpan{};
    if (!saved) {
      continue;
    }
    // One of another boot that nothing holds back stays on that boot's clock, which a correction
    // here does not move.
    if (shift == TimeSpan{}) {
      // One saved without its clock, by an older game or by hand, keeps the one that it was taken
      // to stand on, so that no later correction on another clock moves it.
      if (!SavedClockOf(moments[index].key)) {
        const PlacingClock stood = clock.value_or(now);
        SaveClock(moments[index].key, {stood, stood.bootStart});
      }
      continue;
    }
    // Counted in ticks, so that a move back is exact; one that leaves the calendar is not made.
    if (const std::optional<DateTime> moved = Moved(*saved, shift)) {
      const std::optional<PlacingClock> first = FirstClockOf(moments[index].key, now.bootId);
      gb::SaveMoment(moments[index].key, *moved);
      SaveClock(moments[index].key, {now, first ? first->bootStart : now.bootStart});
    }
  }
}

DateTime RealTime::UtcNow() {
  if (Clock::BootId() != placed.bootId) {
    return Clock::UtcNow();
  }
  return DateTime{} + (placed.bootStart + Clock::BootClock());
}

DateTime RealTime::OnClockOf(std::string_view key, DateTime moment) {
  const std::optional<PlacingClock> clock = SavedClockOf(key);
  return clock ? moment - ShiftFrom(*clock) : moment;
}

void RealTime::SaveOnClockOf(std::string_view key, DateTime moment) {
  const std::optional<PlacingClock> clock = SavedClockOf(key);
  if (!clock) {
    SaveMoment(key, moment);
  } else if (clock->bootId == placed.bootId) {
    gb::SaveMoment(key, moment);
  } else {
    SaveMoment(key, Moved(moment, ShiftFrom(*clock)).value_or(moment));
  }
}

DateTime RealTime::SaveMoment(std::string_view key, DateTime moment) {
  const Clock::Boot boot = Clock::CurrentBoot();
  const PlacingClock clock = boot.id == placed.bootId
                                 ? placed
                                 : PlacingClock{boot.id, Clock::UtcNow() - DateTime{} - boot.time};
  SaveClock(key, {clock, clock.bootStart});
  return gb::SaveMoment(key, moment);
}

void RealTime::Record() {
  const Clock::Boot boot = Clock::CurrentBoot();
  SaveDataManager::SetString(SaveKeys::kBootId, boot.id);
  SaveDataManager::SetString(SaveKeys::kBootClock, std::to_string(boot.time.ticks));
  gb::SaveMoment(SaveKeys::kBootClockMoment, UtcNow());
  SaveDataManager::SetString(SaveKeys::kBootClockBehind,
                             std::to_string(boot.id == placed.bootId ? behind.ticks : 0));
}

std::optional<DateTime> RealTime::LastRecorded() {
  const Clock::Boot boot = Clock::CurrentBoot();
  const DateTime now = UtcNow();
  const BootRecord record = LoadRecord();
  if (!boot.id.empty() && record.bootId == boot.id && record.reading &&
      *record.reading >= TimeSpan{} && *record.reading <= boot.time) {
    return now - (boot.time - *record.reading);
  }
  if (record.moment) {
    const TimeSpan shift = record.bootId == recordBootId ? recordBootShift : otherBootShift;
    return std::min(Moved(*record.moment, shift).value_or(*record.moment), now);
  }
  // An older game kept only when the player was last seen.
  const std::optional<DateTime> lastTime = LoadMoment(SaveKeys::kLastTime);
  return lastTime ? std::optional(std::min(*lastTime, now)) : std::nullopt;
}

}  // namespace gb
