/*
 * Stands between the world and the simulation: it passes on fixed steps and the end of each frame,
 * and limits how much one frame may simulate. Colliders and rigid bodies enter and leave the
 * simulation as they are enabled and disabled.
 */
#include "engine/physics/physics.h"

#include "base/clock.h"
#include "engine/physics/internal/simulation.h"
#include "engine/scene/world.h"

namespace gb {

Physics& Physics::Current() {
  return World::Current().Get<Physics>();
}

Physics::Physics() : simulation_(std::make_unique<physics::Simulation>()) {}

// Defined here because unique_ptr needs the complete Simulation to delete it, and the header only
// declares it.
Physics::~Physics() = default;

void Physics::SetLayersCollide(int first, int second, bool collide) {
  simulation_->SetLayersCollide(first, second, collide);
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance) {
  return simulation_->Raycast(ray, maxDistance);
}

int Physics::DynamicBodyCount() const {
  return simulation_->DynamicBodyCount();
}

void Physics::FixedStep(float seconds) {
  // With a limit of 1 and steps of 0.4, the steps reaching 0.4 and 0.8 run and the third is
  // skipped. LateUpdate starts the count again.
  if (simulatedThisFrame_ == 0 || simulatedThisFrame_ + seconds <= longestCatchUp_) {
    simulatedThisFrame_ += seconds;
    simulation_->Step(seconds, solverIterations_);
  }
}

void Physics::LateUpdate() {
  simulatedThisFrame_ = 0;
  simulation_->EndFrame(Clock::Time(), World::Current().FixedStepFraction());
}

bool Collider::BoundsContain(Vec3 point) const {
  const BoxShape bounds = physics::BoundsOf(shape_);
  // The point is brought into the node's space, so the bounds need no scale. A point on the
  // surface is inside.
  const Vec3 away = glm::abs(GetNode().InverseTransformPoint(point) - bounds.center);
  return glm::all(glm::lessThanEqual(away, bounds.size * 0.5f));
}

void Collider::OnEnable() {
  Physics::Current().simulation_->Add(*this);
}

void Collider::OnDisable() {
  Physics::Current().simulation_->Remove(*this);
}

void RigidBody::OnEnable() {
  Physics::Current().simulation_->Add(*this);
}

void RigidBody::OnDisable() {
  Physics::Current().simulation_->Remove(*this);
}

}  // namespace gb
