#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <cstdint>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/internal/pose.h"

namespace gb::physics {

class Body;

/// The box around a shape.
BoxShape BoundsOf(const Shape& shape);

/// An enabled collider, as the simulation holds it. Its solid is centred on its bounds.
class Part {
 public:
  Part(Collider& collider, std::uint64_t id);

  Collider& GetCollider() const { return collider_; }
  /// Never given to another part, and greater for later ones.
  std::uint64_t Id() const { return id_; }
  btConvexShape& Solid() const { return *solid_; }
  Vec3 HalfSize() const { return bounds_.size * scale_ * 0.5f; }

  /// Gives the solid the scale that its node has now.
  void FitScale();
  Pose WorldPose() const;

  /// Measures where the solid lies in the unscaled frame of that node, which is its own or one
  /// above. Returns whether that, or its size, has changed.
  bool MeasureWithin(const Node& frame);
  const Pose& PoseInBody() const { return inBody_; }

  /// Null for a trigger, and until the next step.
  Body* body = nullptr;

 private:
  void SetScale(Vec3 scale);

  Collider& collider_;
  std::uint64_t id_;
  BoxShape bounds_;
  std::unique_ptr<btConvexShape> solid_;
  Vec3 scale_{1};
  bool resized_ = true;
  Pose inBody_;
};

}  // namespace gb::physics
