#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace gb {

/// A deadline saved under its key, and the one rule by which every timer reads what is left of it.
///
/// The deadline is read from the wall clock when it is loaded or set, and then lies never more
/// than the timer's full length ahead, however far away the saved one is. From there on the timer
/// counts time on `Clock::Uptime`, from the wall clock's reading at that moment, so that no change
/// of the wall clock within a run, back or forward, makes it end sooner or later than real time
/// does. A local deadline is counted on the local clock, so that it moves with summer time and the
/// zone. The saved deadline is written when the timer is set, lengthened or runs out, never because
/// the clock moved: a clock set back and right again finds it where it was. A timer started while
/// the clock is behind the latest moment seen, in this run or saved by an earlier one (`lastTime`),
/// counts from that moment, so it ends no sooner once the clock is right again. Across runs only
/// the full length bounds it.
class Countdown {
 public:
  /// How the deadline is saved: UTC ticks, or ticks of the local clock.
  enum class Ticks { Utc, Local };

  explicit Countdown(std::string_view key, Ticks ticks = Ticks::Utc);

  /// Reads the saved deadline of a timer that is never longer than `fullLength`. False if none was
  /// ever saved; a damaged one is no deadline.
  bool Load(TimeSpan fullLength);
  /// Sets the deadline `length` from the earliest that it can really be now, and saves it.
  void Start(TimeSpan length);
  /// Sets the deadline `moment` on this deadline's clock, and saves it.
  void StartUntil(DateTime moment, TimeSpan fullLength);
  /// Moves the deadline, and the full length, that much further, and saves the deadline.
  void Lengthen(TimeSpan more);
  /// The timer is over. A deadline that the wall clock still puts further ahead, because it went
  /// back, is saved as now, so that a later run on that clock does not find the timer running.
  void RunOut();
  /// Drops the deadline until the next `Load` or start; the saved one stays.
  void Forget();

  bool IsSet() const { return deadline_.has_value(); }
  /// Negative once the deadline has passed, and zero without one.
  TimeSpan Left() const;
  /// The length this timer is bounded by: its length when started, and what lengthened it.
  TimeSpan FullLength() const { return fullLength_; }

 private:
  DateTime OnOwnClock(DateTime utc) const;
  /// Takes the deadline from the wall clock, from this moment on.
  void Read();

  std::string key_;
  Ticks ticks_;
  std::optional<DateTime> deadline_;
  TimeSpan fullLength_;
  /// The deadline as read: never further than the full length from the reading.
  DateTime asRead_;
  /// The reading of the wall clock, and the uptime, when the deadline was read.
  DateTime readAtWall_;
  TimeSpan readAt_;
};

}  // namespace gb
