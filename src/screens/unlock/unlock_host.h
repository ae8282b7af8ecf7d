#pragma once

#include "base/lifetime.h"

namespace gb {

/// Inherited by a screen on which objects get unlocked, and whose flow goes on once the popups
/// about the unlock have gone. The popups call whichever screen is current.
class UnlockHost : public virtual Trackable {
 public:
  /// Null if the current screen is none.
  static UnlockHost* Current();

  /// The unlocked-item popup has begun to leave.
  virtual void OnUnlockPopupLeaving() = 0;
  /// That popup, or the rate popup after it, has gone and the navigation has been told, so a
  /// queued popup may already be on its way in.
  virtual void OnUnlockPopupGone() = 0;
};

}  // namespace gb
