#pragma once

#include "base/event.h"

namespace gb::ads {

/// Raises `target` whenever `source` is raised, for as long as the owner of `target` lives.
template <class... Args>
void Forward(Event<Args...>& source, Lifetime owner, const Event<Args...>& target) {
  source.Subscribe(std::move(owner), [&target](Args... args) { target.Raise(args...); });
}

}  // namespace gb::ads
