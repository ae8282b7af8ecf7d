/*
 * Lets the player drag an object with the pointer, throw it and drop it into the shredder.
 * OnUpdate polls the pointer: a press starts the drag, holding it moves the object at constant
 * height, and a release turns the latest pointer movement into a force. During a drag the body is
 * partly frozen; LiftConstraints undoes this on release and on entering the shredder.
 */
#include "game/shredding/draggable_controller.h"

#include <algorithm>

#include "base/clock.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/stage.h"
#include "game/loop/game_manager.h"
#include "game/machine/shredder_controller.h"
#include "game/ports/game_ports.h"
#include "game/shredding/shredded_object.h"

namespace gb {
namespace {

using ObjectState = ShreddedObject::ShreddedObjectState;

// The area within which an object can be held.
constexpr float kReachX = 0.2f;
constexpr float kNearestZ = -2.45f;
constexpr float kFarthestZ = -1.663f;
// Added after the clamp, so a held object's target z runs from -2.4 to -1.613.
constexpr float kDepthOffset = 0.05f;
/// The camera looks down at a slant, so the pointer's height counts towards depth too.
constexpr float kDepthPerHeight = 0.4f;

constexpr float kFollowRate = 25;
// At 60 frames a second, 25/60 is about 0.42, so this floor applies and half the gap closes per
// frame. At 30 the share is 0.83, and from 0.04 seconds a frame the object lands on its target.
constexpr float kLeastFollowShare = 0.5f;
constexpr float kGestureTime = 0.1f;
/// A throw's force is the pointer's last move in pixels, up to this.
constexpr float kStrongestThrow = 150;

}  // namespace

DraggableController::DraggableController(ShreddedObject& shreddedObject, RigidBody& rigidbody)
    : shreddedObject_(shreddedObject), shredderObjectRigidbody_(rigidbody) {}

bool DraggableController::CanDrag() const {
  // The camera test also covers the callers, which use Camera::Main() without checking it.
  return GameManager::IsDragElementsEnabled() && !GamePorts::infoPopup->IsDragElementsDisabled() &&
         !shreddedObject_.IsInShredder() && Camera::Main();
}

void DraggableController::OnMouseDownGlobal() {
  if (!CanDrag() || ui::Stage::Current().IsPointerOverInterface()) {
    return;
  }
  const Vec3 position = GetNode().Position();
  dragging_ = true;
  // PointUnderPointer uses this distance, so it has to be set before startDist_, the offset that
  // keeps the object from jumping sideways to the pointer.
  distance_ = glm::distance(Camera::Main()->GetNode().Position(), position);
  startDist_ = position - PointUnderPointer();
  positionY_ = position.y;
  shredderObjectRigidbody_.Settings().frozenPosition = {.y = true};
  shredderObjectRigidbody_.Settings().frozenRotation = {.z = true};
  SamplePointer();
  shreddedObject_.SetState(ObjectState::Dragged);
  shreddedObject_.CallDraggingStarted();
}

void DraggableController::OnMouseUp() {
  if (!dragging_ || !CanDrag()) {
    return;
  }
  shreddedObject_.SetState(ObjectState::Released);
  HandleIsInShredder();
  dragging_ = false;
  LiftConstraints();
  // The move in screen pixels serves directly as x and y: 60 pixels give a force of 60, 200 give
  // 150.
  const Vec3 flick(Input::Current().PointerPosition() - mousePositionXSecondsAgo_, 0);
  shredderObjectRigidbody_.AddForce(DirectionOf(flick) *
                                    std::min(glm::length(flick), kStrongestThrow));
}

void DraggableController::OnUpdate() {
  if (Input::Current().PointerPressed()) {
    OnMouseDownGlobal();
  }
  // Not the moment of release alone: that may have come while dragging was on hold.
  if (!Input::Current().PointerHeld()) {
    OnMouseUp();
  }
  if (dragging_ && CanDrag()) {
    FollowPointer();
  } else if (shreddedObject_.State() == ObjectState::Released) {
    // A thrown object can still reach the mouth on its own.
    HandleIsInShredder();
  }
}

Vec3 DraggableController::PointUnderPointer() const {
  return Camera::Main()->ScreenRay(Input::Current().PointerPosition()).PointAt(distance_);
}

void DraggableController::FollowPointer() {
  const Vec3 point = PointUnderPointer();
  const float depth = (point.y - positionY_) * kDepthPerHeight + point.z + startDist_.z;
  const Vec3 destination(std::clamp(point.x + startDist_.x, -kReachX, kReachX), positionY_,
                         std::clamp(depth, kNearestZ, kFarthestZ) + kDepthOffset);
  const float share = std::clamp(Clock::DeltaTime() * kFollowRate, kLeastFollowShare, 1.0f);
  GetNode().SetPosition(Lerp(GetNode().Position(), destination, share));

  lastMousePositionTimer_ -= Clock::DeltaTime();
  // Resampling about every 0.1 seconds limits the throw to the end of the gesture, not the whole
  // drag.
  if (lastMousePositionTimer_ <= 0) {
    SamplePointer();
  }
  // The position is set by hand, so speed gathered from gravity or contacts would otherwise pull
  // the object off its path and add to the throw.
  shredderObjectRigidbody_.SetVelocity(Vec3(0));
}

void DraggableController::SamplePointer() {
  mousePositionXSecondsAgo_ = Input::Current().PointerPosition();
  lastMousePositionTimer_ = kGestureTime;
}

void DraggableController::LiftConstraints() {
  shredderObjectRigidbody_.Settings().frozenPosition = {};
  shredderObjectRigidbody_.Settings().frozenRotation = {};
}

void DraggableController::HandleIsInShredder() {
  if (ShredderController::Instance().IsInMouth(GetNode().Position())) {
    SetObjectInShredder();
  }
}

void DraggableController::SetObjectInShredder() {
  if (shreddedObject_.IsInShredder()) {
    return;
  }
  dragging_ = false;
  shreddedObject_.EnterShredder();
  LiftConstraints();
}

}  // namespace gb
