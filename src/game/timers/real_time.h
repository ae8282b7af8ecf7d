#pragma once

#include <span>
#include <string_view>

#include "base/date_time.h"

namespace gb {

/// A moment that the save keeps, in ticks of UTC or of the local clock.
struct SavedMoment {
  std::string_view key;
  bool local = false;
  /// A moment that has been, such as the last time the player was seen: never later than now.
  bool past = false;
};

/// The time that really goes by, and the calendar that it is placed on. Main thread only.
///
/// How much time went by is measured on the boot clock, which the wall clock does not move: within
/// a run, and between two runs on one boot of the machine, which the save's boot record tells (the
/// boot's id, and a reading of its clock with the moment that it stood for, written with each
/// save). The wall clock only places the present on the calendar, and it is read at the start:
///
/// - On the boot that wrote the save, now is the wall clock, and every saved moment moves by as
///   much as the wall clock disagrees with the time measured since the save, so that each lies as
///   far in the past or the future as it really does.
/// - On another boot, where nothing can be measured, now is the wall clock, or, while that is
///   behind, the moment that the save was last written, and nothing moves: time away counts late,
///   never early.
///
/// Either way no saved moment that has been lies ahead of now. From the start on, now moves with
/// the boot clock alone, so that no change of the wall clock within a run moves anything; the next
/// start places it again.
class RealTime {
 public:
  RealTime() = delete;

  /// At the start, before anything reads a moment of the save: places now and moves the save's
  /// moments to it.
  static void Begin(std::span<const SavedMoment> moments);
  /// How far the last start moved the saved moments.
  static TimeSpan LastMove();

  static DateTime UtcNow();
  static DateTime LocalNow() { return UtcNow().ToLocal(); }

  /// Writes the boot record for now.
  static void Record();
};

}  // namespace gb
