#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "base/lifetime.h"
#include "engine/scene/task.h"

namespace gb {

/// Where in a frame a waiting routine goes on.
enum class RoutinePhase { Update, EndOfFrame };

/// One started task and what it waits for. The world's scheduler owns it.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
 public:
  RoutineRun(Lifetime owner, Task<> task);

  bool IsRunning() const { return owner_.IsAlive(); }
  void Stop() { owner_ = {}; }

  /// Parks the innermost task until `isReady`, or with no condition until `Resume`.
  void Suspend(std::coroutine_handle<> task, RoutinePhase phase = RoutinePhase::Update,
               std::function<bool()> isReady = {});
  void Poll(RoutinePhase phase);
  void Resume();

 private:
  Lifetime owner_;
  Task<> root_;
  std::coroutine_handle<> parked_;
  RoutinePhase phase_ = RoutinePhase::Update;
  std::function<bool()> isReady_;
};

/// Names a started routine. Dropping it leaves the routine running.
class Routine {
 public:
  Routine() = default;
  explicit Routine(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  /// A routine that stops itself goes on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineRun> run_;
};

/// Runs the task's first step at once, and no step after its owner has died. An exception that
/// leaves the task is logged and ends it.
Routine StartRoutine(Lifetime owner, Task<> task);

/// What a task awaits to let frames pass.
class [[nodiscard]] Wait {
 public:
  Wait(RoutinePhase phase, std::function<bool()> isReady)
      : phase_(phase), isReady_(std::move(isReady)) {}

  bool await_ready() const { return phase_ == RoutinePhase::Update && isReady_(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> task) const {
    task.promise().run->Suspend(task, phase_, isReady_);
  }
  void await_resume() const {}

 private:
  RoutinePhase phase_;
  std::function<bool()> isReady_;
};

Wait NextFrame();
/// After the late updates of this frame.
Wait EndOfFrame();
/// Game time, and real time. Both take at least until the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Does not wait if the condition holds already. GCC 12 miscopies a lambda that is written inside
/// `co_await`, so let it capture only pointers, references and numbers, or name it first.
Wait Until(std::function<bool()> condition);

/// Lets a task await a callback, which resumes it on the spot:
///
///     Completion<bool> saved;
///     store.Save(saved.Callback());
///     const bool succeeded = co_await saved;
template <class T = std::monostate>
class Completion {
 public:
  /// A callable that makes the result of its arguments. Only its first call counts.
  auto Callback() const {
    return [state = state_](auto&&... args) {
      if (state->result) {
        return;
      }
      state->result.emplace(std::forward<decltype(args)>(args)...);
      if (const auto run = state->run.lock()) {
        run->Resume();
      }
    };
  }

  bool IsDone() const { return state_->result.has_value(); }

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> task) const {
    state_->run = task.promise().run->weak_from_this();
    task.promise().run->Suspend(task);
  }
  T await_resume() const { return std::move(*state_->result); }

 private:
  struct State {
    std::optional<T> result;
    std::weak_ptr<RoutineRun> run;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace gb
