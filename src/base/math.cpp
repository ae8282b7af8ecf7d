/*
 * Builds rotations and transforms with glm, and takes rotations apart into angles again.
 */
#include "base/math.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace gb {

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 DirectionOf(Vec3 vector) {
  constexpr float kShortest = 1e-6f;
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : Vec3(0);
}

Quat Euler(Vec3 degrees) {
  // The rightmost factor acts first. `EulerAnglesOf` undoes exactly this order, so the two must
  // change together.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAnglesOf(Quat rotation) {
  const Mat3 axes = glm::mat3_cast(rotation);
  // The length of the turned z axis along the ground, which is never negative, so x comes out
  // between -90 and 90 before wrapping.
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 radians(std::atan2(-axes[2].y, level), 0, 0);
  // Looking straight up or down, y and z turn about the same axis; y takes all of it.
  constexpr float kVertical = 1e-4f;
  if (level > kVertical) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  // Wraps negative angles: -90 becomes 270.
  return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  // A zero axis leaves only w, about 0.71 for 90 degrees, which normalizing turns into no
  // rotation.
  return glm::normalize(glm::angleAxis(glm::radians(degrees), DirectionOf(axis)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  return glm::quatLookAtLH(DirectionOf(forward), up);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace gb
