#pragma once

#include <memory>
#include <optional>

#include "base/math.h"
#include "engine/scene/ray.h"
#include "engine/scene/system.h"

namespace gb {

class Collider;

namespace physics {
class Simulation;
}

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{};
  float distance = 0;
};

/// Steps the world's bodies at the world's fixed rate, in metres, kilograms and seconds.
class Physics : public System {
 public:
  static Physics& Current();
  Physics();
  ~Physics() override;

  int SolverIterations() const { return solverIterations_; }
  void SetSolverIterations(int iterations) { solverIterations_ = iterations; }

  /// All layers collide until told otherwise. A body is on the layers of its colliders' nodes.
  void SetLayersCollide(int first, int second, bool collide);

  /// The nearest enabled collider along the ray, as the scene is now. Triggers are not hit.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = 100);

  /// Enabled bodies that are not kinematic.
  int DynamicBodyCount() const;

  void FixedStep(float seconds) override;
  void LateUpdate() override;

 private:
  friend class Collider;
  friend class RigidBody;

  std::unique_ptr<physics::Simulation> simulation_;
  int solverIterations_ = 6;
};

}  // namespace gb
