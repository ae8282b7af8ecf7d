/*
 * Carries callbacks to the main thread through one queue guarded by a mutex. SetMainThreadId has
 * to run on the main thread first; until then ExecuteOnMainThread queues everything, whichever
 * thread calls it. InvokeAwaitingCallbacks empties the queue and belongs on the main thread, as it
 * also sets a flag that is not atomic.
 */
#include "framework/utility/thread_utility.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "base/diagnostics.h"
#include "framework/logging/log.h"

namespace gb::Vorlen {
namespace {

class CallbackQueue {
 public:
  void Add(Action callback) {
    const std::lock_guard lock(mutex_);
    callbacks_.push_back(std::move(callback));
  }

  std::vector<Action> TakeAll() {
    const std::lock_guard lock(mutex_);
    // Empties the queue in one step, so the callbacks run after the lock is released. One of them
    // may therefore queue another without a deadlock, and that one waits for the next drain.
    return std::exchange(callbacks_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<Action> callbacks_;
};

CallbackQueue& AwaitingCallbacks() {
  // Never destroyed: a worker thread may still finish while the process exits.
  static auto* queue = new CallbackQueue;
  return *queue;
}

// Starts as the id that belongs to no running thread, so it matches none until it is set.
std::atomic<std::thread::id> mainThreadId;
bool wasDispatched = false;

}  // namespace

bool ThreadUtility::IsMainThread() {
  return std::this_thread::get_id() == mainThreadId.load();
}

void ThreadUtility::SetMainThreadId() {
  mainThreadId = std::this_thread::get_id();
}

void ThreadUtility::ExecuteOnMainThread(Action callback) {
  if (!callback) {
    return;
  }
  if (!IsMainThread()) {
    AwaitingCallbacks().Add(std::move(callback));
    return;
  }
  if (!wasDispatched) {
    Log::Warning(
        "The main thread dispatcher method was never called. Make sure that the method "
        "ThreadUtility.InvokeAwaitingCallbacks is invoked, or that ComponentHost service is "
        "installed for Engine.");
  }
  callback();
}

void ThreadUtility::InvokeAwaitingCallbacks() {
  wasDispatched = true;
  for (const Action& callback : AwaitingCallbacks().TakeAll()) {
    RunLogged(callback);
  }
}

void ThreadUtility::ClearAwaitingCallbacks() {
  // The returned list dies here, outside the lock, along with whatever the callbacks captured.
  AwaitingCallbacks().TakeAll();
}

std::jthread ThreadUtility::RunMethodInThread(std::string name, Action targetMethod,
                                              Action callback) {
  // The returned thread joins when it is destroyed, so a caller that drops the result waits right
  // there for the method and its callback.
  return std::jthread([name, targetMethod, callback] {
    // A null method ends the thread here, without the callback.
    if (!targetMethod) {
      Log::Error("Target method passed to the thread is null");
      return;
    }
    Log::InfoFormat("[Thread / {0}] Started", name);
    const char* result = "Success";
    try {
      targetMethod();
    } catch (const std::exception& error) {
      Log::ErrorFormat("Exception while executing thread:\n{0}", error.what());
      result = "Unexpected error";
    }
    Log::InfoFormat("[Thread / {0}] Result: {1}", name, result);
    RunLogged([&callback] { CallIfSet(callback); });
  });
}

}  // namespace gb::Vorlen
