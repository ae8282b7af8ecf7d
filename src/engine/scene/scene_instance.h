#pragma once

#include "base/handle.h"

namespace gb {

/// Gives a class of which the scene holds one a static way to it, from its construction on:
///
///     class GameManager : public Component, public SceneInstance<GameManager>
template <class T>
class SceneInstance : public virtual Trackable {
 public:
  /// Throws when there is none.
  static T& Instance() { return static_cast<T&>(*Current()); }
  static T* FindInstance() { return static_cast<T*>(Current().Get()); }

 protected:
  SceneInstance() { Current() = this; }

 private:
  static Handle<SceneInstance>& Current() {
    static Handle<SceneInstance> current;
    return current;
  }
};

}  // namespace gb
