#pragma once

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
};

}  // namespace gb::Vorlen
