#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace gb {

class RoutineRun;

/// What the promises of all tasks share.
struct TaskPromise {
  /// Hands over to the awaiting task, unless the routine was stopped meanwhile.
  struct Finish {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> task) const noexcept {
      return task.promise().Successor();
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  Finish final_suspend() const noexcept { return {}; }
  void unhandled_exception() { exception = std::current_exception(); }

  std::coroutine_handle<> Successor() const noexcept;
  void RethrowFailure() const {
    if (exception) {
      std::rethrow_exception(exception);
    }
  }

  RoutineRun* run = nullptr;
  std::coroutine_handle<> awaiter;
  std::exception_ptr exception;
};

template <class T>
struct TaskResult : TaskPromise {
  void return_value(T result) { value = std::move(result); }
  T Take() {
    RethrowFailure();
    return std::move(*value);
  }

  std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskPromise {
  void return_void() const {}
  void Take() const { RethrowFailure(); }
};

/// A coroutine on the main thread. It does nothing until it is started as a routine (routine.h) or
/// awaited by one. It outlives its call, so write it as a function that takes its arguments by
/// value, never as a lambda with captures.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : TaskResult<T> {
    Task get_return_object() { return Task(Frame::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (frame_) {
      frame_.destroy();
    }
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiter) const {
    frame_.promise().run = awaiter.promise().run;
    frame_.promise().awaiter = awaiter;
    return frame_;
  }
  T await_resume() const { return frame_.promise().Take(); }

 private:
  friend class RoutineRun;
  using Frame = std::coroutine_handle<promise_type>;
  explicit Task(Frame frame) : frame_(frame) {}

  Frame frame_;
};

}  // namespace gb
