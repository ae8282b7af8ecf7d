#pragma once

#include "base/event.h"
#include "base/math.h"

namespace gb {

class Collider;

/// Two colliders that touch, as one of them sees it.
struct Contact {
  Collider& own;
  Collider& other;
};

/// Raised after each physics step, once for each pair of colliders, however many points they touch
/// at. A pair begins, stays on every later step, and ends when it parts or one of the two is
/// disabled. A pair with a destroyed collider ends in silence.
struct ContactEvents {
  Event<const Contact&> began;
  Event<const Contact&> stayed;
  Event<const Contact&> ended;
  /// On every step in which a moving collider is inside a trigger; both of them hear it.
  Event<const Contact&> triggerStayed;
};

}  // namespace gb
