#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "engine/scene/routine.h"

namespace gb {

/// The world's timers and routines. Nothing here runs after its owner has died.
class Scheduler {
 public:
  /// Whether a moment has come, forgiving the rounding of many added frames.
  static bool IsDue(double due, double now);

  /// Calls after `delay` seconds of game time, at the earliest in the next frame, and then every
  /// `interval` if that is positive, at most once a frame. Names need not be unique.
  void AddTimer(Lifetime owner, std::string_view name, double delay, double interval, Action call);
  void CancelTimers(const Lifetime& owner, std::string_view name);
  void CancelTimers(const Lifetime& owner);
  bool HasTimer(const Lifetime& owner, std::string_view name) const;

  void AddRoutine(std::shared_ptr<RoutineRun> run);

  /// Fires what is due, the earliest first.
  void RunTimers();
  void RunRoutines(RoutinePhase phase);

 private:
  struct Timer {
    Lifetime owner;
    std::string name;
    double due = 0;
    double interval = 0;
    std::int64_t createdFrame = 0;
    Action call;
  };

  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<RoutineRun>> routines_;
};

}  // namespace gb
