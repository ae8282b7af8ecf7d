#pragma once

#include "base/event.h"
#include "framework/core/exceptions.h"

namespace gb::Vorlen {

/// A busy flag that counts its holders. It is no thread lock.
class Semaphore {
 public:
  /// Raised when the count leaves 0, and when it returns there.
  Event<> Locked;
  Event<> Unlocked;

  int Value() const { return value_; }
  bool IsLocked() const { return value_ != 0; }
  bool IsUnlocked() const { return value_ == 0; }

  void Raise() {
    if (value_++ == 0) {
      Locked.Raise();
    }
  }

  void Release() {
    if (value_ == 0) {
      Exceptions::Throw(std::logic_error("Semaphore exception: Value is 0 when trying to release"));
    } else if (--value_ == 0) {
      Unlocked.Raise();
    }
  }

 private:
  int value_ = 0;
};

}  // namespace gb::Vorlen
