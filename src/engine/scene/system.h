#pragma once

#include "base/lifetime.h"

namespace gb {

/// A module's place in the frame (see `World::Step`). The world makes one of each on first use,
/// calls them in that order, and destroys them in reverse after the last node.
class System : public virtual Trackable {
 public:
  virtual void BeginFrame() {}
  /// After the components' fixed updates.
  virtual void FixedStep(float /*seconds*/) {}
  /// After the components' updates, the timers and the routines.
  virtual void Update() {}
  /// After the components' late updates.
  virtual void LateUpdate() {}
};

}  // namespace gb
