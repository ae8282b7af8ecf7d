#pragma once

#include <string>
#include <thread>

#include "base/callback.h"

namespace gb::Vorlen {

/// Brings callbacks from other threads to the main one.
class ThreadUtility {
 public:
  /// False everywhere until `SetMainThreadId` has been called.
  static bool IsMainThread();
  static void SetMainThreadId();

  /// Runs the callback at once on the main thread, and from any other at the next drain.
  static void ExecuteOnMainThread(Action callback);

  /// Runs what was queued, in order; one that throws is logged. The component host calls this once
  /// a frame.
  static void InvokeAwaitingCallbacks();
  /// Drops what was queued.
  static void ClearAwaitingCallbacks();

  /// Runs the method on a thread of its own and logs how it went, under that name. The callback
  /// follows on the same thread, also after a failure.
  static std::jthread RunMethodInThread(std::string name, Action targetMethod,
                                        Action callback = {});
};

}  // namespace gb::Vorlen
