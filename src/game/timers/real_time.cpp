#include "game/timers/real_time.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/clock.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/timers/saved_moment.h"

namespace gb {
namespace {

/// A disagreement this small is the two clocks' drift, and moves nothing.
constexpr TimeSpan kDrift = TimeSpan::FromSeconds(2);
/// The furthest that any zone's local clock is ahead of UTC: a local moment saved in another zone
/// may lie that far ahead of this zone's now, and still have been.
constexpr TimeSpan kFurthestZone = TimeSpan::FromHours(14);

/// Where the last start placed now, on which boot. Until a start on this boot, now is the wall
/// clock.
struct Placement {
  std::string bootId;
  DateTime start;
  TimeSpan bootClock;
  TimeSpan lastMove;
};

Placement placed;

std::optional<TimeSpan> LoadSpan(std::string_view key) {
  const std::optional<DateTime> ticks = LoadMoment(key);
  return ticks ? std::optional(TimeSpan{ticks->ticks}) : std::nullopt;
}

/// Where the save's record puts now, measured, if it was written on this boot.
std::optional<DateTime> Measured(const Clock::Boot& boot) {
  const std::optional<DateTime> moment = LoadMoment(SaveKeys::kBootClockMoment);
  const std::optional<TimeSpan> reading = LoadSpan(SaveKeys::kBootClock);
  if (boot.id.empty() || SaveDataManager::GetString(SaveKeys::kBootId) != boot.id || !moment ||
      !reading || *reading > boot.time) {
    return std::nullopt;
  }
  return *moment + (boot.time - *reading);
}

/// The latest moment that the save says was seen.
std::optional<DateTime> LatestSeen() {
  if (const std::optional<DateTime> moment = LoadMoment(SaveKeys::kBootClockMoment)) {
    return moment;
  }
  return LoadMoment(SaveKeys::kLastTime);
}

void Move(std::span<const SavedMoment> moments, TimeSpan span) {
  for (const SavedMoment& moment : moments) {
    if (const std::optional<DateTime> saved = LoadMoment(moment.key)) {
      SaveMoment(moment.key, *saved + span);
    }
  }
}

void KeepInThePast(std::span<const SavedMoment> moments, DateTime now) {
  for (const SavedMoment& moment : moments) {
    const DateTime latest = moment.local ? now + kFurthestZone : now;
    const std::optional<DateTime> saved = LoadMoment(moment.key);
    if (moment.past && saved && *saved > latest) {
      SaveMoment(moment.key, latest);
    }
  }
}

}  // namespace

void RealTime::Begin(std::span<const SavedMoment> moments) {
  const Clock::Boot boot = Clock::CurrentBoot();
  const DateTime wall = Clock::UtcNow();
  Placement placement{.bootId = boot.id, .start = wall, .bootClock = boot.time};
  if (const std::optional<DateTime> measured = Measured(boot)) {
    const TimeSpan disagreement = wall - *measured;
    if (disagreement <= kDrift && TimeSpan{} - disagreement <= kDrift) {
      placement.start = *measured;
    } else {
      Move(moments, disagreement);
      placement.lastMove = disagreement;
    }
  } else if (const std::optional<DateTime> seen = LatestSeen()) {
    placement.start = std::max(wall, *seen);
  }
  placed = placement;
  KeepInThePast(moments, placement.start);
  Record();
}

TimeSpan RealTime::LastMove() {
  return placed.lastMove;
}

DateTime RealTime::UtcNow() {
  if (Clock::BootId() != placed.bootId) {
    return Clock::UtcNow();
  }
  return placed.start + (Clock::BootClock() - placed.bootClock);
}

void RealTime::Record() {
  const Clock::Boot boot = Clock::CurrentBoot();
  SaveDataManager::SetString(SaveKeys::kBootId, boot.id);
  SaveDataManager::SetString(SaveKeys::kBootClock, std::to_string(boot.time.ticks));
  SaveMoment(SaveKeys::kBootClockMoment, UtcNow());
}

}  // namespace gb
