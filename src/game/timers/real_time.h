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
/// Each placed moment is saved with the clock it was placed on: its boot, and how far that boot's
/// clock stood from the calendar then. A start on the same boot whose wall clock stands elsewhere
/// moves just the moments placed on that boot, by exactly as much as the two clocks disagree, so
/// that each lies as far in the past or the future as it really does; the moments of another boot,
/// where nothing can be measured, stay as they are. A move that would take a moment off the
/// calendar moves nothing, as if the moment came from another boot. A wall clock within a second or
/// two of one that placed a moment is taken as that clock, so that a clock set away and right again
/// brings every moment back to the tick.
class RealTime {
 public:
  RealTime() = delete;

  /// At the start, before anything reads a moment of the save: places now, and moves the moments
  /// placed on this boot's clock to it.
  static void Begin(std::span<const SavedMoment> moments);

  static DateTime UtcNow();
  static DateTime LocalNow() { return UtcNow().ToLocal(); }

  /// Whether the moment saved under `key` was placed on this boot of the machine.
  static bool PlacedOnThisBoot(std::string_view key);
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
