#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/contact_tracker.h"
#include "engine/physics/physics.h"

namespace gb::physics {

/// Mirrors the enabled colliders and bodies in Bullet. It looks at the scene afresh before every
/// step, so nothing has to tell it of a node that moved, shrank or got another parent.
class Simulation {
 public:
  Simulation();

  void Add(Collider& collider);
  void Remove(const Collider& collider);
  void Add(RigidBody& body);
  void Remove(const RigidBody& body);

  void SetLayersCollide(int first, int second, bool collide);
  void Step(float seconds, int solverIterations);
  /// Once a frame, after the scene has had its turn at moving nodes.
  void EndFrame(double gameTime, float stepFraction);

  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance);
  int DynamicBodyCount() const;

 private:
  struct BulletWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    /// The speeds of kinematic bodies stay as they were given.
    void saveKinematicState(btScalar) override {}
    /// A continuous body is swept as it moves; this would sweep it a second time beforehand.
    void createPredictiveContacts(btScalar) override {}
  };

  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  Body* BodyAbove(const Node* node) const;
  void AssignParts();
  void DropBody(const Body* body);
  void FindTouches();
  void FindOverlaps(Part& trigger);

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  PairFilter filter_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  BulletWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

  std::vector<std::unique_ptr<Part>> parts_;
  /// Bullet's bodies go on pointing to these until the next step reshapes them.
  std::vector<std::unique_ptr<Part>> removedParts_;
  std::vector<std::unique_ptr<Body>> bodies_;
  std::unordered_map<const Node*, Body*> bodyOfNode_;

  ContactTracker contacts_;
  IgnoredLayers ignoredLayers_{};
  std::uint64_t nextPartId_ = 0;
  StepTime time_;
};

}  // namespace gb::physics
