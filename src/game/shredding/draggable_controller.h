#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace gb {

class RigidBody;
class ShreddedObject;

/// Lets the player slide an object over the table and the machine, and drop or throw it. It also
/// decides when the object has entered the shredder, after which it cannot be held again.
class DraggableController : public Component {
 public:
  /// Both are on the same node.
  DraggableController(ShreddedObject& shreddedObject, RigidBody& rigidbody);

  bool IsDragging() const { return dragging_; }

  /// A press anywhere in the world takes hold of the object; one on the interface does not.
  void OnMouseDownGlobal();
  /// Lets go, with a throw if the pointer was moving.
  void OnMouseUp();
  void SetObjectInShredder();

 private:
  void OnUpdate() override;

  bool CanDrag() const;
  Vec3 PointUnderPointer() const;
  void FollowPointer();
  void SamplePointer();
  void LiftConstraints();
  void HandleIsInShredder();

  ShreddedObject& shreddedObject_;
  RigidBody& shredderObjectRigidbody_;
  bool dragging_ = false;
  /// As they were at the grab: the distance from the camera, the height, and the offset from the
  /// point under the pointer.
  float distance_ = 0;
  float positionY_ = 0;
  Vec3 startDist_{0};
  Vec2 mousePositionXSecondsAgo_{0};
  float lastMousePositionTimer_ = 0;
};

}  // namespace gb
