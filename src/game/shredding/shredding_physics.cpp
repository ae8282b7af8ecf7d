/*
 * Holds the numbers and formulas for how whole objects, split-off groups and loose fragments move
 * and collide. The settings functions describe a body before it is added, FragmentShape builds a
 * collider from hull points, and the rest set velocities on a body that exists. Scatter and
 * SplitOff replace the velocity, while Jolt builds on the current one.
 */
#include "game/shredding/shredding_physics.h"

#include <algorithm>

#include "base/random.h"
#include "game/project_constants.h"

namespace gb {
namespace {

constexpr float kFreeFragmentScale = 0.7f;
/// The box around a chunk is much bulkier than the chunk.
constexpr float kBoxScale = 0.8f;

// In metres, and radians, a second.
constexpr float kJoltUp = 0.04f;
constexpr float kJoltSideways = 0.1f;
constexpr float kJoltSpin = 0.6f;
constexpr float kSplitUp = 0.8f;
constexpr float kSplitOutwards = 0.7f;
constexpr float kScatterUp = 1.9f;
constexpr float kScatterOutwards = 0.75f;
constexpr float kScatterSpin = 12;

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
      .ignoredLayers = 1u << ProjectConstants::layerSieve,
  };
}

// `hull` must hold at least one point, since the bounds start from its first. For a free box the
// two scales multiply: a side of 1 becomes 0.7 * 0.8 = 0.56. A mesh does without kBoxScale.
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
      // Half the mean side: 0.8, 1.6 and 2.4 give 4.8 / 6 = 0.8.
      return SphereShape{(size.x + size.y + size.z) / 6, center};
    case FragmentColliderType::Mesh:
      break;
  }
  return HullShape{std::move(points)};
}

void Scatter(RigidBody& fragment, const RigidBody* formerBody) {
  // Some only crumble, and some leap clear of the object, where they can be seen.
  const float vigour = Random::Range(0.2f, 1.0f);
  const Vec3 outwards = AngleAxis(Random::Range(0.0f, 360.0f), kUp) * kRight;
  const Vec3 inherited = formerBody ? formerBody->Velocity() : Vec3(0);
  // One vigour scales both parts, so the throw keeps its slope while its upward speed runs from
  // 0.38 to 1.9. The former body's velocity is added unscaled.
  fragment.SetVelocity(inherited + (outwards * kScatterOutwards + kUp * kScatterUp) * vigour);
  fragment.SetAngularVelocity(RandomInBox(kScatterSpin));
}

void SplitOff(RigidBody& piece, Vec3 outwards) {
  piece.SetVelocity(Vec3(outwards.x, 0, outwards.z) * kSplitOutwards + kUp * kSplitUp);
}

void Jolt(RigidBody& body) {
  Vec3 velocity = body.Velocity() + RandomInBox(kJoltSideways);
  // Replaces the random vertical part. A falling body is turned to rise at kJoltUp, and one
  // already rising faster keeps its speed, so repeated bites do not add up to a launch.
  velocity.y = std::max(body.Velocity().y, kJoltUp);
  body.SetVelocity(velocity);
  body.SetAngularVelocity(body.AngularVelocity() + RandomInBox(kJoltSpin));
}

Vec3 RandomDirection() {
  const Vec3 direction = DirectionOf(RandomInBox(1));
  // The zero vector has no direction to give.
  return direction == Vec3(0) ? kUp : direction;
}

}  // namespace gb
