#pragma once

#include "base/math.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace gb {

namespace physics {
class Body;
}

/// World axes along or about which a body may not move.
struct FrozenAxes {
  bool x = false;
  bool y = false;
  bool z = false;
};

struct BodySettings {
  float mass = 1;
  /// Follows its node and pushes others aside, with the speed at which the node is being moved.
  bool kinematic = false;
  bool gravity = true;
  /// Sweeps the body along its path, so that a fast one cannot pass through a thin wall.
  bool continuous = false;
  /// Moves the node smoothly between steps, one step behind.
  bool interpolated = false;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  /// Metres, and radians, a second.
  float maxSpeed = 20;
  float maxAngularSpeed = 20;
  FrozenAxes frozenPosition;
  FrozenAxes frozenRotation;
  /// Bit n lets this body pass through whatever is on layer n.
  std::uint32_t ignoredLayers = 0;
};

/// Moves its node, and the colliders on and below it, as one solid thing. Its centre of mass and
/// inertia follow the colliders that are enabled. Moving the node by hand moves the body.
class RigidBody : public Component {
 public:
  explicit RigidBody(BodySettings settings = {}) : settings_(settings) {}

  /// May be changed at any time.
  BodySettings& Settings() { return settings_; }
  const BodySettings& Settings() const { return settings_; }

  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity) { velocity_ = velocity; }
  /// Radians a second about each world axis.
  Vec3 AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vec3 velocity) { angularVelocity_ = velocity; }

  /// Both act for the length of the next step.
  void AddForce(Vec3 force) { acceleration_ += force / settings_.mass; }
  void AddAcceleration(Vec3 acceleration) { acceleration_ += acceleration; }

  /// The contacts of all its colliders, each raised after the collider's own event.
  ContactEvents contacts;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class physics::Body;

  BodySettings settings_;
  Vec3 velocity_{};
  Vec3 angularVelocity_{};
  Vec3 acceleration_{};
};

}  // namespace gb
