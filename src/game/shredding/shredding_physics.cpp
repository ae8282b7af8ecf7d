#include "game/shredding/shredding_physics.h"

#include <cstdlib>

#include "base/random.h"
#include "engine/scene/node.h"

namespace gb {
float Knob(const char* name, float value) {
  const char* text = std::getenv(name);
  return text ? std::atof(text) : value;
}
namespace {

const float kFreeFragmentScale = Knob("FREE", 0.55f);
/// The box around a chunk is much bulkier than the chunk.
const float kBoxScale = Knob("BOX", 0.8f);
const float kJoltUp = Knob("UP", 0.12f);
const float kJoltSide = Knob("SIDE", 0.08f);
const float kJoltSpin = Knob("SPIN", 0.8f);

Vec3 RandomInBox(float halfSize) {
  const float x = Random::Range(-halfSize, halfSize);
  const float y = Random::Range(-halfSize, halfSize);
  return {x, y, Random::Range(-halfSize, halfSize)};
}

}  // namespace

BodySettings ObjectBodySettings() {
  return {.interpolated = true, .angularDamping = 1, .maxSpeed = 4, .maxAngularSpeed = 7};
}

BodySettings FragmentBodySettings(const PhysicsQualityData& preset) {
  return {
      .mass = 0.02f,
      .continuous = preset.fragmentCollisionDetectionMode !=
                    PhysicsQualityData::CollisionDetectionMode::Discrete,
      .interpolated =
          preset.fragmentRigidbodyInterpolation != PhysicsQualityData::Interpolation::None,
      .angularDamping = 0.5f,
      .maxSpeed = 2.5f,
      .maxAngularSpeed = 15,
  };
}

Shape FragmentShape(std::span<const Vec3> hull, FragmentColliderType type, bool isFree) {
  const float scale = isFree ? kFreeFragmentScale : 1;
  std::vector<Vec3> points;
  Vec3 low = hull.front() * scale;
  Vec3 high = low;
  for (const Vec3& point : hull) {
    points.push_back(point * scale);
    low = glm::min(low, points.back());
    high = glm::max(high, points.back());
  }
  const Vec3 size = (high - low) * kBoxScale;
  const Vec3 center = (low + high) / 2.0f;
  switch (type) {
    case FragmentColliderType::Box:
      return BoxShape{size, center};
    case FragmentColliderType::Sphere:
      return SphereShape{(size.x + size.y + size.z) / 6, center};
    case FragmentColliderType::Mesh:
      break;
  }
  return HullShape{std::move(points)};
}

void Scatter(RigidBody& fragment, Vec3 inheritedVelocity) {
  // Most only crumble; a few leap.
  const float vigour = Random::Value() * Random::Value();
  fragment.SetVelocity(inheritedVelocity + (RandomInBox(0.6f) + kUp * 1.5f) * vigour);
  fragment.SetAngularVelocity(RandomInBox(10));
}

void Jolt(RigidBody& body, Vec3) {
  Vec3 velocity = body.Velocity() + RandomInBox(kJoltSide);
  velocity.y = std::max(body.Velocity().y, Random::Range(0.0f, kJoltUp));
  body.SetVelocity(velocity);
  body.SetAngularVelocity(body.AngularVelocity() + RandomInBox(kJoltSpin));
}

}  // namespace gb
