/*
 * Runs coroutines in steps spread over frames. StartRoutine wraps a task in a shared RoutineRun,
 * lists it with the scheduler and runs it to its first wait. A wait parks the innermost coroutine,
 * which Poll or Resume later continues. A run ends when its task is done or its owner is emptied
 * or dead.
 */
#include "engine/scene/routine.h"

#include "base/clock.h"
#include "base/diagnostics.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace gb {
namespace {

// The frame check makes even a wait of 0 last: made in frame 7, it is ready in frame 8 at the
// earliest.
Wait OnClock(double (*now)(), double seconds) {
  return {RoutinePhase::Update, [now, due = now() + seconds, frame = Clock::Frame()] {
            return Clock::Frame() > frame && Scheduler::IsDue(due, now());
          }};
}

}  // namespace

// The root task has no awaiter, so the no-op handle gives control back to RoutineRun::Resume.
std::coroutine_handle<> TaskPromise::Successor() const noexcept {
  return awaiter && run->IsRunning() ? awaiter : std::noop_coroutine();
}

RoutineRun::RoutineRun(Lifetime owner, Task<> task)
    : owner_(std::move(owner)), root_(std::move(task)), parked_(root_.frame_) {
  root_.frame_.promise().run = this;
}

void RoutineRun::Suspend(std::coroutine_handle<> task, RoutinePhase phase,
                         std::function<bool()> isReady) {
  parked_ = task;
  phase_ = phase;
  isReady_ = std::move(isReady);
}

void RoutineRun::Poll(RoutinePhase phase) {
  if (phase == phase_ && isReady_ && IsRunning() && isReady_()) {
    Resume();
  }
}

void RoutineRun::Resume() {
  if (!IsRunning() || !parked_) {
    return;
  }
  isReady_ = nullptr;
  // Emptied before the step, since the step's next wait fills parked_ again through Suspend.
  std::exchange(parked_, nullptr).resume();
  if (root_.frame_.done()) {
    Stop();
    // await_resume rethrows what the task threw, which brings it to the log.
    RunLogged([this] { root_.await_resume(); });
  }
}

bool Routine::IsRunning() const {
  const auto run = run_.lock();
  return run && run->IsRunning();
}

void Routine::Stop() {
  if (const auto run = run_.lock()) {
    run->Stop();
  }
}

Routine StartRoutine(Lifetime owner, Task<> task) {
  const auto run = std::make_shared<RoutineRun>(std::move(owner), std::move(task));
  World::Current().GetScheduler().AddRoutine(run);
  run->Resume();
  return Routine(run);
}

Wait NextFrame() {
  return Seconds(0);
}

Wait EndOfFrame() {
  return {RoutinePhase::EndOfFrame, [] { return true; }};
}

Wait Seconds(double seconds) {
  return OnClock(Clock::Time, seconds);
}

Wait RealSeconds(double seconds) {
  return OnClock(Clock::RealTime, seconds);
}

Wait Until(std::function<bool()> condition) {
  return {RoutinePhase::Update, std::move(condition)};
}

}  // namespace gb
