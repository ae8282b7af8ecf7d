#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"

namespace gb {

/// The one source of time. Game and real time move only when the world steps, so they are the same
/// all through a frame. `UtcNow` and `LocalNow` may be called on any thread, the rest on the main.
class Clock {
 public:
  /// Game time never takes a longer step than this, so that a hitch does not fling things about.
  static constexpr float kMaxDeltaTime = 0.1f;

  /// Seconds of game time that this frame covers; within a fixed step, that step's length.
  static float DeltaTime();
  static float RealDeltaTime();
  /// Seconds of game time, and of real time, since the start.
  static double Time();
  static double RealTime();
  static std::int64_t Frame();

  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);

  static DateTime UtcNow();
  static DateTime LocalNow() { return UtcNow().ToLocal(); }
  /// Time since the start on a clock that nobody sets: it moves with real time, while the game is
  /// paused or the machine sleeps too, and no change of the wall clock or of the zone moves it.
  static TimeSpan Uptime();

  /// A boot of the machine: the boot clock runs on across the game's runs until the machine
  /// restarts, and the id tells one boot from the next.
  struct Boot {
    std::string id;
    /// The boot clock's reading: time since the boot, sleep included.
    TimeSpan time;
  };
  /// The boot that this run is on, with the boot clock's reading now.
  static Boot CurrentBoot() { return {BootId(), BootClock()}; }
  static const std::string& BootId();
  static TimeSpan BootClock();
  /// The machine's own boot; its id is empty if the system does not tell it.
  static Boot MachineBoot();
  /// A boot that no other run shares, whose clock starts at zero.
  static Boot NewBoot();

  // For whoever runs the frames.

  /// Starts over at frame 0. Given a date, the wall clock is simulated: it starts there and moves
  /// with real time, on a boot of its own. Otherwise it follows the system's, on the machine's
  /// boot.
  static void Reset(std::optional<DateTime> simulatedStart = std::nullopt);
  /// From now on this run is on that boot, whose clock reads `boot.time` now and moves with the
  /// uptime.
  static void SetBoot(Boot boot);
  static void BeginFrame(double realSeconds);
  static void SetInFixedStep(bool inFixedStep);
  /// Moves the wall clock alone, as a player setting it does.
  static void ShiftWallClock(TimeSpan span);
  /// Real time that went by without frames, as while the game was paused: moves the wall clock
  /// and the uptime alike.
  static void PassTime(TimeSpan span);
};

}  // namespace gb
