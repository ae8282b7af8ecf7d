/*
 * Adds up damage for a set of fragments until its health is used up, then breaks the set up once.
 * A group with child groups gives each child a body of its own and makes it the damage taker for
 * its fragments; an innermost group just clears that link. A freed group then watches for its node
 * sinking out of sight or having no children left, and destroys it.
 */
#include "game/shredding/shredded_object_group.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/scene/vibration.h"
#include "game/shredding/shredded_object.h"
#include "game/shredding/shredded_object_fragment.h"
#include "game/shredding/shredding_physics.h"

namespace gb {
namespace {

constexpr float kOutOfSightHeight = -2;
constexpr float kSecondsToLinger = 1;
/// Frames between two looks at whether anything is left of the group.
constexpr int kDestroyCheckThreshold = 1000;

}  // namespace

ShreddedObjectGroup::ShreddedObjectGroup(ShreddedObject& shreddedObject, float groupHealth)
    : shreddedObject_(shreddedObject), groupHealth_(groupHealth) {}

void ShreddedObjectGroup::AddChildGroup(ShreddedObjectGroup& group) {
  childrenGroups_.push_back(group);
}

void ShreddedObjectGroup::AddFragment(ShreddedObjectFragment& fragment) {
  fragments_.push_back(fragment);
}

void ShreddedObjectGroup::AddDamage(float damage) {
  damageDone_ += damage;
  // The hit that uses up the health is not reported: with health 10 and hits of 4, the object
  // hears of the first two, and the third brings the sum to 12 and the break.
  if (groupHealth_ > damageDone_ && !isFragmented_ && shreddedObject_) {
    shreddedObject_->NotifyDamage(damage);
  }
  TryToSetGroupFree();
}

void ShreddedObjectGroup::TryToSetGroupFree() {
  if (isFragmented_ || damageDone_ < groupHealth_) {
    return;
  }
  isFragmented_ = true;
  if (IsLastGroup()) {
    SetGroupFree(true);
  }
  for (ShreddedObjectGroup* child : childrenGroups_) {
    if (child) {
      child->SetGroupFree(false);
    }
  }
}

void ShreddedObjectGroup::SetGroupFree(bool isLastGroup) {
  for (ShreddedObjectFragment* fragment : fragments_) {
    if (fragment) {
      fragment->SetHighestObjectGroup(isLastGroup ? nullptr : this);
    }
  }
  if (!isLastGroup) {
    SetupRigidbody();
    if (shreddedObject_) {
      shreddedObject_->ReparentGroup(GetNode());
    }
  }
  if (Vibration::IsOnWhileShredding()) {
    Vibration::VibrateIfEnabled();
  }
  checkIfGroupCanBeDestroyed_ = true;
}

void ShreddedObjectGroup::SetupRigidbody() {
  Vec3 outwards(0);
  for (const ShreddedObjectFragment* fragment : fragments_) {
    // Fragments already gone add nothing, so the piece heads to the side where its remaining ones
    // lie.
    outwards += fragment ? fragment->GetNode().Position() - GetNode().Position() : Vec3(0);
  }
  BodySettings settings = ObjectBodySettings();
  settings.continuous = true;
  SplitOff(GetNode().Add<RigidBody>(settings), DirectionOf(outwards));
}

void ShreddedObjectGroup::OnUpdate() {
  if (checkIfGroupCanBeDestroyed_) {
    TryToDestroyGroup();
  }
}

void ShreddedObjectGroup::TryToDestroyGroup() {
  if (GetNode().Position().y <= kOutOfSightHeight) {
    // Cleared first, so that later updates do not queue the destruction again.
    checkIfGroupCanBeDestroyed_ = false;
    CallAfter("Destroy", kSecondsToLinger, [this] { GetNode().Destroy(); });
  } else if (++destroyCheckCounter_ >= kDestroyCheckThreshold) {
    destroyCheckCounter_ = 0;
    if (GetNode().Children().empty()) {
      GetNode().Destroy();
    }
  }
}

}  // namespace gb
