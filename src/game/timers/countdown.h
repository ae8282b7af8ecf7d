#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace gb {

/// A deadline saved under its key, and the one rule by which every timer reads what is left of it.
///
/// Time goes by as `RealTime` measures it: on the boot clock within a run and between the runs of
/// one boot, so that no change of the wall clock ends a timer sooner or later than real time does,
/// and where nothing can be measured, across a restart of the machine, late and never early. The
/// deadline is read when it is loaded or set, and then lies never more than the timer's full length
/// ahead: one found further ahead, which a clock once ahead left, is saved so, and a clock wrong
/// once holds the timer back by one full length at most. From there on it is counted on the boot
/// clock alone. A local deadline moves with summer time and the zone. A timer started in a run is
/// due its full length of real time after it started, whatever the wall clock did before. The
/// saved deadline is written with the clock it was placed on when the timer is set, lengthened,
/// bounded or runs out, or when a start on the same boot moves it to that boot's clock, never
/// because the clock moved: a clock set back and right again finds it where it was. What is tied
/// to the calendar, such as the challenge's local days and its daily entries, reads
/// `RealTime::LocalNow` by the same rule.
class Countdown {
 public:
  /// How the deadline is saved: UTC ticks, or ticks of the local clock.
  enum class Ticks { Utc, Local };

  explicit Countdown(std::string_view key, Ticks ticks = Ticks::Utc);

  /// Reads the saved deadline of a timer that is never longer than `fullLength`. False if none was
  /// ever saved; a damaged one is no deadline.
  bool Load(TimeSpan fullLength);
  /// Sets the deadline `length` from now, and saves it.
  void Start(TimeSpan length);
  /// Sets the deadline `moment` on this deadline's clock, and saves it.
  void StartUntil(DateTime moment, TimeSpan fullLength);
  /// Moves the deadline, and the full length, that much further, and saves the deadline.
  void Lengthen(TimeSpan more);
  /// The timer is over. A saved deadline still further ahead, because the clock went back, is
  /// saved as now, so that a later run on that clock does not find the timer running.
  void RunOut();
  /// Drops the deadline until the next `Load` or start; the saved one stays.
  void Forget();

  bool IsSet() const { return deadline_.has_value(); }
  /// Negative once the deadline has passed, and zero without one.
  TimeSpan Left() const;
  /// The length this timer is bounded by: its length when started, and what lengthened it.
  TimeSpan FullLength() const { return fullLength_; }

 private:
  DateTime Now() const;
  /// How much further than its length a deadline may lie without a clock's fault.
  TimeSpan ZoneSlack() const;
  /// How far the local clock is ahead of UTC now; zero for a UTC deadline.
  TimeSpan ZoneOffset() const;
  /// Counts the time left from now on the boot clock.
  void Read(TimeSpan left);

  std::string key_;
  Ticks ticks_;
  std::optional<DateTime> deadline_;
  TimeSpan fullLength_;
  /// When the deadline comes, on the boot clock, and the zone's offset when that was worked out.
  TimeSpan dueAt_;
  TimeSpan zoneAtRead_;
};

}  // namespace gb
