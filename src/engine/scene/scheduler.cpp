/*
 * Keeps timers and routines in lists and runs those that are ready when the world's frame asks.
 * Cancelling a timer only empties its owner, and RunTimers erases it after its calls. Callbacks
 * may therefore add or cancel timers while a run is under way.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "base/clock.h"
#include "base/diagnostics.h"

namespace gb {

bool Scheduler::IsDue(double due, double now) {
  // With this, a due time of 1.0 has come at 0.9999995.
  constexpr double kTolerance = 1e-6;
  return now >= due - kTolerance;
}

void Scheduler::AddTimer(Lifetime owner, std::string_view name, double delay, double interval,
                         Action call) {
  timers_.push_back(std::make_unique<Timer>(Timer{.owner = std::move(owner),
                                                  .name = std::string(name),
                                                  .due = Clock::Time() + std::max(0.0, delay),
                                                  .interval = interval,
                                                  .createdFrame = Clock::Frame(),
                                                  .call = std::move(call)}));
}

void Scheduler::CancelTimers(const Lifetime& owner, std::string_view name) {
  for (const auto& timer : timers_) {
    if (timer->owner == owner && timer->name == name) {
      timer->owner = {};
    }
  }
}

void Scheduler::CancelTimers(const Lifetime& owner) {
  for (const auto& timer : timers_) {
    if (timer->owner == owner) {
      timer->owner = {};
    }
  }
}

bool Scheduler::HasTimer(const Lifetime& owner, std::string_view name) const {
  return std::ranges::any_of(
      timers_, [&](const auto& timer) { return timer->owner == owner && timer->name == name; });
}

void Scheduler::RunTimers() {
  std::vector<Timer*> due;
  for (const auto& timer : timers_) {
    if (timer->createdFrame < Clock::Frame() && IsDue(timer->due, Clock::Time())) {
      due.push_back(timer.get());
    }
  }
  std::ranges::stable_sort(due, {}, &Timer::due);
  for (Timer* timer : due) {
    // An earlier call in this run may have cancelled the timer or killed its owner.
    if (!timer->owner.IsAlive()) {
      continue;
    }
    if (timer->interval > 0) {
      // Counts from the due time, not from now, so lateness does not add up: due at 2.0 with an
      // interval of 0.5 and run at 2.3, it is next due at 2.5.
      timer->due += timer->interval;
    } else {
      // Retired before its call, so HasTimer no longer counts it from inside the call.
      timer->owner = {};
    }
    RunLogged(timer->call);
  }
  std::erase_if(timers_, [](const auto& timer) { return !timer->owner.IsAlive(); });
}

void Scheduler::AddRoutine(std::shared_ptr<RoutineRun> run) {
  routines_.push_back(std::move(run));
}

void Scheduler::RunRoutines(RoutinePhase phase) {
  // A copy, since a step may start routines, and so may the destructors of a dropped one.
  const auto routines = routines_;
  for (const auto& run : routines) {
    RunLogged([&] { run->Poll(phase); });
  }
  // The copy still holds the runs it polled, so their tasks are destroyed only after this list is
  // in order.
  std::erase_if(routines_, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace gb
