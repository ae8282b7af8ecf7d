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

  /// Of a frame longer than this, only so much is simulated: the bodies slow down instead of
  /// making the next frame longer still. A frame that is due a step always gets one.
  void SetLongestCatchUp(float seconds) { longestCatchUp_ = seconds; }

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
  float longestCatchUp_ = 1;
  float simulatedThisFrame_ = 0;
};

}  // namespace gb
