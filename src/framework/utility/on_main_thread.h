#pragma once

#include "base/lifetime.h"
#include "framework/utility/thread_utility.h"

namespace gb::Vorlen {

/// Makes a listener for an answer that may come on any thread: it hands its arguments to the
/// callback on the main thread, if the owner still lives.
template <class Callback>
auto OnMainThread(Lifetime owner, Callback callback) {
  return [guarded = Guard(std::move(owner), std::move(callback))](auto... args) {
    ThreadUtility::ExecuteOnMainThread([=, call = guarded]() mutable { call(args...); });
  };
}

}  // namespace gb::Vorlen
