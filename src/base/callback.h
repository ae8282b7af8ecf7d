#pragma once

#include <functional>
#include <utility>

namespace gb {

using Action = std::function<void()>;

/// Calls an optional callback.
template <class... Params, class... Args>
void CallIfSet(const std::function<void(Params...)>& callback, Args&&... args) {
  if (callback) {
    callback(std::forward<Args>(args)...);
  }
}

/// Calls a stored callback, if any, after emptying its place: the callback may then store another
/// one there, or destroy the object that held it.
template <class... Params, class... Args>
void CallOnce(std::function<void(Params...)>& stored, Args&&... args) {
  CallIfSet(std::exchange(stored, nullptr), std::forward<Args>(args)...);
}

}  // namespace gb
