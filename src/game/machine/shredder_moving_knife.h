#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace gb {

class RigidBody;

/// One toothed disc of a roll, about its node's z axis. It damages a fragment each time that it
/// begins to touch it.
class ShredderMovingKnife : public Component {
 public:
  /// Builds its body and both sets of colliders.
  ShredderMovingKnife();

  void ApplyPhysicsQualitySettings();
  void ActivateBoxColliders() { UseBoxes(true); }
  void ActivateMeshColliders() { UseBoxes(false); }

  /// What a cutting edge does to the fragment that it has begun to touch.
  static void Bite(const Contact& contact);

 private:
  void OnStart() override { ApplyPhysicsQualitySettings(); }

  void UseBoxes(bool boxes);

  RigidBody& rigidbody_;
  Node& containerMeshColliders_;
  Node& containerBoxColliders_;
};

}  // namespace gb
