#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/internal/part.h"
#include "engine/physics/rigid_body.h"

namespace gb::physics {

/// For each layer, the layers that it passes through.
using IgnoredLayers = std::array<std::uint32_t, 32>;

/// Where a step lies in game time.
struct StepTime {
  double start = 0;
  float seconds = 0;
  /// The time of the last frame that moved the nodes.
  double scene = 0;
};

/// Parts that move as one: those of a `RigidBody`, or a single one that stands still. Bullet's
/// body has the node's axes and sits at the centre of mass.
class Body {
 public:
  /// `source` is null for a collider without a body.
  Body(btDiscreteDynamicsWorld& world, Node& node, RigidBody* source);
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  ~Body();

  static Body& Of(const btCollisionObject& object) {
    return *static_cast<Body*>(object.getUserPointer());
  }

  RigidBody* Source() const { return source_; }
  bool IsDynamic() const { return source_ && !source_->settings_.kinematic; }
  bool Meets(const Body& other) const;

  /// Before each step, every part that belongs to the body is claimed, always in the same order.
  void Claim(Part& part) { claimed_.push_back(&part); }
  /// Takes over the claimed parts, and whatever was done to the node and the component.
  void BeforeStep(const StepTime& time, const IgnoredLayers& ignored);
  void AfterStep();
  /// Places an interpolated body's node between its last two poses.
  void Interpolate(float fraction);

  /// The part that a contact point names. A compound is only ever rebuilt before a step, so the
  /// numbers of its children hold until the next.
  Part* PartAt(int child) const;
  btTransform WorldTransformOf(const Part& part) const;

 private:
  struct Filter {
    bool dynamic = false;
    std::uint32_t layers = 0;
    std::uint32_t metLayers = 0;

    bool operator==(const Filter&) const = default;
  };

  void UpdateShape(const IgnoredLayers& ignored);
  Filter FilterOfParts(const IgnoredLayers& ignored) const;
  void MeasureMass();
  btCollisionShape* BuildShape();
  void PrepareDynamic();
  void PrepareKinematic(const StepTime& time);
  void FollowMovesByHand();
  void Show(const Pose& pose);
  void Place(const Pose& pose);

  btDiscreteDynamicsWorld& world_;
  Node& node_;
  RigidBody* source_;
  std::vector<Part*> parts_;
  std::vector<Part*> claimed_;
  Filter filter_;

  btEmptyShape empty_;
  std::unique_ptr<btCompoundShape> compound_;
  btRigidBody bullet_;
  Vec3 centerOfMass_{0};
  Vec3 inertiaPerKilogram_{1};

  /// Of the node: after the last step, before it, and as the node last had it.
  Pose pose_;
  Pose previous_;
  Pose shown_;
  double shownTime_ = 0;
};

}  // namespace gb::physics
