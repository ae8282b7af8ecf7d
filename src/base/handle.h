#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "base/lifetime.h"

namespace gb {

/// A reference to a `Trackable` that reads as null once its target is destroyed. It converts to
/// and from a plain pointer; going through an empty one throws instead of dangling.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), life_(target) {}
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }

  T& operator*() const {
    if (!life_.IsAlive()) {
      throw std::logic_error("An empty handle was used");
    }
    return *target_;
  }

 private:
  T* target_ = nullptr;
  Lifetime life_;
};

}  // namespace gb
