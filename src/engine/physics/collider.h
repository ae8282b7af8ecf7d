#pragma once

#include <variant>
#include <vector>

#include "base/math.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace gb {

struct BoxShape {
  Vec3 size{1, 1, 1};
  Vec3 center{};
};

struct SphereShape {
  float radius = 0.5f;
  Vec3 center{};
};

/// The convex hull of some points. Keep them few: two dozen is plenty for a fragment.
struct HullShape {
  std::vector<Vec3> points;
};

using Shape = std::variant<BoxShape, SphereShape, HullShape>;

/// A solid shape in its node's space. While enabled it is a part of the nearest `RigidBody` on or
/// above its node; with none it stands still. Moving, scaling and reparenting nodes, and adding
/// bodies, all take effect at the next step.
class Collider : public Component {
 public:
  explicit Collider(Shape shape) : shape_(std::move(shape)) {}

  const Shape& GetShape() const { return shape_; }

  /// A trigger stops nothing, and reports what is inside the box around its shape.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger) { trigger_ = trigger; }
  /// A contact's friction is the geometric mean of its two sides'; a body has that of its first
  /// collider.
  float Friction() const { return friction_; }
  void SetFriction(float friction) { friction_ = friction; }

  /// Whether a point of the world lies in the box around the shape. Works while disabled, too.
  bool BoundsContain(Vec3 point) const;

  /// The contacts of this collider alone.
  ContactEvents contacts;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Shape shape_;
  bool trigger_ = false;
  float friction_ = 0.6f;
};

}  // namespace gb
