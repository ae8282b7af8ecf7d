#pragma once

#include "base/handle.h"

namespace gb {

/// The rules' way of calling something in a layer above them. While nothing alive is connected,
/// calls reach `T`'s own do-nothing methods, so the rules also run without any screen.
template <class T>
class Port {
 public:
  /// The connection ends by itself when `target` is destroyed.
  void Connect(T* target) { target_ = target; }

  T* operator->() const {
    static T unconnected;
    return target_ ? target_.Get() : &unconnected;
  }

 private:
  Handle<T> target_;
};

}  // namespace gb
