/*
 * Both batchers start a coroutine that waits in real time and then calls `elapsed`, and hand back
 * an action that holds the routine and stops it.
 */
#include "data/saving/timed_batchers.h"

#include <cmath>

#include "engine/scene/routine.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/utility/component_host_service.h"

namespace gb::Vorlen::Data {
namespace {

Task<> CallAfterRealSeconds(double seconds, Action call) {
  co_await RealSeconds(seconds);
  call();
}

}  // namespace

Action TaskSaveRequestBatcher::BeginBatch(float seconds, Action elapsed) {
  // Drops any fraction of a millisecond: 0.0125 s gives 12.5, cut to 12, so the delay lasts 0.012
  // s, and anything under 1 ms becomes zero.
  const double wholeMilliseconds = std::trunc(seconds * 1000.0f);
  return [delay = StartRoutine(
              this, CallAfterRealSeconds(wholeMilliseconds / 1000, std::move(elapsed)))]() mutable {
    delay.Stop();
    Log::WarningFormat("The batching task cancellation exception occured: '{0}'",
                       "A task was canceled.");
  };
}

Action FrameRoutineSaveRequestBatcher::BeginBatch(float seconds, Action elapsed) {
  return
      [routine = Core::ComponentHost()->StartFrameRoutine(
           this, CallAfterRealSeconds(seconds, std::move(elapsed)))]() mutable { routine.Stop(); };
}

}  // namespace gb::Vorlen::Data
