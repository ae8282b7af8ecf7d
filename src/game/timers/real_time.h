#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "base/date_time.h"

namespace gb {

/// A moment that the save keeps, in ticks of UTC or of the local clock, and that `RealTime` places.
struct SavedMoment {
  std::string_view key;
};

/// The time that really goes by, and the calendar that it is placed on. Main thread only.
///
/// How much time went by is measured on the boot clock, which the wall clock does not move: within
/// a run, and between two runs on one boot of the machine. The wall clock only places the present
/// on the calendar, and it is read at the start; from there on now moves with the boot clock alone,
/// so that no change of the wall clock within a run moves anything.
///
/// Each placed moment is saved with the clock it was placed on: its boot, and where that boot's
/// clock stood on the calendar. A start on the same boot whose wall clock stands elsewhere moves
/// just the moments placed on that boot, by exactly as much as the two clocks disagree, in ticks,
/// so that each lies as far in the past or the future as it really does; a wall clock within a
/// second or two of one that placed a moment is taken as that clock, and a clock set away and right
/// again brings every moment back to the tick. A move that would take a moment off the calendar is
/// not made, as if the moment came from another boot.
///
/// Across a restart of the machine nothing is measured, and the moments of another boot stay on
/// its clock, which no correction here moves, unless the moment last seen there lies ahead of now:
/// then they are held back by that much, late and never early, and the boot record keeps by how
/// much, so that a later boot whose clock has gone on by at least as much takes the earlier clock
/// as the right one again. A clock far ahead once so costs a timer no more than it held it then.
class RealTime {
 public:
  RealTime() = delete;

  /// At the start, before anything reads a moment of the save: places now, moves the moments placed
  /// on this boot's clock to it, and holds those of the last boot back where need be.
  static void Begin(std::span<const SavedMoment> moments);

  static DateTime UtcNow();
  static DateTime LocalNow() { return UtcNow().ToLocal(); }

  /// `moment`, on the clock of now, on the clock that the moment saved under `key` was placed on.
  static DateTime OnClockOf(std::string_view key, DateTime moment);
  /// Saves `moment`, on the clock that the moment saved under `key` was placed on, under `key`: on
  /// that clock where it is this boot's, and otherwise moved to the clock of now.
  static void SaveOnClockOf(std::string_view key, DateTime moment);
  /// Saves a moment of those that `Begin` places, on the clock of now. Returns `moment`.
  static DateTime SaveMoment(std::string_view key, DateTime moment);

  /// Writes the record that the game is running now: the boot, its clock's reading, and now.
  static void Record();
  /// When the game last recorded itself running, on the clock of now and never later than now:
  /// measured on one boot, and otherwise the moment recorded, late and never early. Nothing if the
  /// save never recorded one.
  static std::optional<DateTime> LastRecorded();
};

}  // namespace gb
