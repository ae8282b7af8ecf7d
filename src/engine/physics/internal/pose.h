/*
 * Carries vectors, rotations and whole poses between the engine's math types and Bullet's, in both
 * directions.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "base/math.h"
#include "engine/scene/node.h"

namespace gb::physics {

inline btVector3 ToBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

/// A position and a rotation, without scale.
struct Pose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};

  static Pose Of(const Node& node) { return {node.Position(), node.Rotation()}; }

  static Pose Of(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Quat takes w first while btQuaternion takes it last, so the order is turned round here and
    // in Transform.
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
  }

  btTransform Transform() const {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
  }

  /// The pose moved along its own axes.
  Pose Shifted(Vec3 offset) const { return {position + rotation * offset, rotation}; }

  // Exact, without tolerance: q and -q count as different although they turn things the same way.
  bool operator==(const Pose&) const = default;
};

}  // namespace gb::physics
