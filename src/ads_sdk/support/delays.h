/*
 * Runs an action after a wait; the by-value parameter keeps it in the coroutine's frame meanwhile.
 */
#pragma once

#include "base/callback.h"
#include "engine/scene/routine.h"

namespace gb::ads {

inline Task<> CallAtEndOfFrame(Action call) {
  co_await EndOfFrame();
  call();
}

inline Task<> CallAfterRealSeconds(double seconds, Action call) {
  co_await RealSeconds(seconds);
  call();
}

}  // namespace gb::ads
