#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/shredding/shredded_object_fragment.h"

namespace gb {

/// The plate under the rolls. Free fragments that lie on it shrink away.
class ShredderBottom : public Component {
 public:
  explicit ShredderBottom(Collider& plate) {
    plate.contacts.stayed.Subscribe(this, [](const Contact& contact) {
      if (ShreddedObjectFragment* fragment = ShreddedObjectFragment::Of(contact.other)) {
        fragment->TryToDestroyFragment();
      }
    });
  }
};

/// Starts the stuck timer of every fragment in its zone. It is the only cure for a jam, so the zone
/// has to hold every place where a fragment can come to rest.
class ShredderToothpick : public Component {
 public:
  explicit ShredderToothpick(Collider& zone) {
    zone.SetTrigger(true);
    zone.contacts.triggerStayed.Subscribe(this, [](const Contact& contact) {
      if (ShreddedObjectFragment* fragment = ShreddedObjectFragment::Of(contact.other)) {
        fragment->TryToBreakOffFragment();
      }
    });
  }
};

}  // namespace gb
