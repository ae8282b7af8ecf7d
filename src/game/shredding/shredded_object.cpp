/*
 * Follows an object in play from its first contact to its removal. Init adds up the health of the
 * parts; fragments then report hits through NotifyDamage and leave through ReparentFragment, and
 * both drive the progress and the events. Contacts and the frame update cover the other ways to
 * end: the ground, a fall and automatic shredding. These endings share one flag, so the finish is
 * reported once and the first result stands.
 */
#include "game/shredding/shredded_object.h"

#include <algorithm>

#include "base/clock.h"
#include "base/diagnostics.h"
#include "base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/audio/game_audio.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/loop/game_manager.h"
#include "game/progression/progression_manager.h"
#include "game/project_constants.h"
#include "game/remote/remote_parameters.h"
#include "game/shredding/draggable_controller.h"
#include "game/shredding/object_asset.h"
#include "game/shredding/shredded_object_fragment.h"
#include "game/shredding/shredded_object_group.h"

namespace gb {
namespace {

using ObjectState = ShreddedObject::ShreddedObjectState;

/// The hit that frees a fragment is not reported, so the object has less health than its parts.
constexpr float kReportedShareOfHealth = 0.92f;
constexpr float kFinishedShareOfHealth = 0.005f;
constexpr float kFallOutHeight = -1;
/// Past this depth the belt has as good as delivered the object.
constexpr float kBeltDeliveryZ = -1.8f;
constexpr float kSecondsToLinger = 1;

// Clearing the listeners after the call means that a second call reaches nobody, so callers need
// not check whether it was raised.
void RaiseOnce(Event<>& event) {
  event.Raise();
  event.Clear();
}

}  // namespace

std::string_view ToString(ObjectState state) {
  // The names follow the order of the enum, whose value is the index. A new state needs its name
  // at the same place.
  constexpr std::string_view kNames[] = {"Intact", "Dragged", "Released", "Shredded", "Fragmented"};
  return kNames[static_cast<int>(state)];
}

ShreddedObject::ShreddedObject(int shreddableObjectId, int index, ShreddingTraits traits)
    : shreddableObjectId_(shreddableObjectId),
      index_(index),
      traits_(traits),
      colorFragmentedParticle_(
          ShreddableObjectsManager::Instance().GetParticleFragmentColor(shreddableObjectId)) {
  ContactEvents& contacts = GetNode().Get<RigidBody>()->contacts;
  contacts.began.Subscribe(this, &ShreddedObject::OnContactBegan);
  belt_.Watch(contacts);
}

void ShreddedObject::Init(Parts parts, float fragmentHp) {
  parts_ = std::move(parts);
  // Counts the fragments still attached. ReparentFragment takes it down, and zero ends the object.
  currentAmountOfElements_ = static_cast<int>(parts_.fragments.size());
  SetupObjectHealth(fragmentHp);
  SetAutoShredTime();
  for (ShreddedObjectFragment* fragment : parts_.fragments) {
    fragment->PrepareFragment();
  }
}

// CalculateFragmentMaxHP also rolls and stores the health of the fragment, so a second run would
// change the fragments too. Last groups add nothing. A total of 100 with a multiplier of 1 gives
// 92.
void ShreddedObject::SetupObjectHealth(float fragmentHp) {
  float total = 0;
  for (const ShreddedObjectGroup* group : parts_.groups) {
    total += group->IsLastGroup() ? 0 : group->CalculateGroupMaxHP();
  }
  for (ShreddedObjectFragment* fragment : parts_.fragments) {
    total += fragment->CalculateFragmentMaxHP(fragmentHp);
  }
  currentHp_ = maxHp_ = total * (traits_.maxHpCalculationMultiplier * kReportedShareOfHealth);
}

void ShreddedObject::SetAutoShredTime() {
  constexpr float kTwoSlotsFactor = 0.75f;
  constexpr float kPace = 0.85f;
  float seconds = RemoteParameters::GetParameter("autoShredBaseTime", 6.0f, Ranges::kNonNegative);
  if (ProgressionManager::Instance().UpgradeMultipleShredLevel() >= 1) {
    seconds *= kTwoSlotsFactor;
  }
  // The default of 6 seconds becomes 6 * 0.85 * 0.85, about 4.3, and about 3.3 once the multiple
  // shred upgrade is owned.
  timeToAutoShredd_ = seconds * kPace * kPace;
}

DraggableController& ShreddedObject::Draggable() const {
  return *GetNode().Get<DraggableController>();
}

std::vector<MeshPtr> ShreddedObject::GetRandomFragmentMeshes() const {
  const ShreddedObjectFragment* fragment = Random::Pick(parts_.fragments);
  if (!fragment) {
    return {};
  }
  const MeshPtr& mesh = fragment->Asset().mesh;
  LogError("{}", mesh->Name());
  return {mesh};
}

void ShreddedObject::SetState(ObjectState state) {
  if (state_ != ObjectState::Fragmented) {
    state_ = state;
  }
}

void ShreddedObject::EnterShredder() {
  // The flag also ends the fall-out test in OnUpdate. The box goes off as the fragments come on,
  // so that the two do not collide as one body.
  isInShredder_ = true;
  parts_.fragmentsContainer->SetActive(true);
  parts_.notFragmentedModel->SetActive(false);
  parts_.fullObjectCollider->SetEnabled(false);
}

bool ShreddedObject::IsTooHard() const {
  // A level equal to the required one is enough: with 3 required, level 2 is too low and level 3
  // is not.
  return ProgressionManager::Instance().UpgradeDamageLevel() <
         traits_.upgradeLevelRequiredToDestroy;
}

float ShreddedObject::GetShreddingProgress() const {
  // Runs from 0 to 1: 50 left of 200 is 0.75. Health below zero counts as zero, and an object
  // without health stays at 0 instead of dividing by it.
  return maxHp_ > 0 ? 1 - std::max(currentHp_, 0.0f) / maxHp_ : 0;
}

void ShreddedObject::NotifyDamage(float value) {
  currentHp_ -= value;
  // Must come before the finish, because NotifyStarted is silent once that is reported. A single
  // hit that uses up all the health thus still raises both events, in order.
  NotifyStarted();
  if (currentHp_ <= maxHp_ * kFinishedShareOfHealth) {
    NotifyFinished(true);
  }
  HandleReleaseLowHpFragments();
}

void ShreddedObject::NotifyStarted() {
  if (!isStartedNotified_ && !isFinishedNotified_) {
    isStartedNotified_ = true;
    onShreddingStarted.Raise();
  }
}

void ShreddedObject::NotifyFinished(bool result) {
  // The flag is set before the event is raised, so a listener that calls back in here does not
  // raise it again.
  if (!std::exchange(isFinishedNotified_, true)) {
    onShreddingFinished.Raise(result, index_);
    GameAudio::Instance().PauseGrinding(index_);
  }
}

void ShreddedObject::HandleReleaseLowHpFragments() {
  // The threshold is damage done, not health left: 0.4 means that 40% is gone.
  if (areLowHpFragmentsReleased_ || GetShreddingProgress() < traits_.hpToReleaseFragments) {
    return;
  }
  // Set before the loop, because freeing a fragment can damage its neighbours, which leads back
  // here through NotifyDamage.
  areLowHpFragmentsReleased_ = true;
  for (ShreddedObjectFragment* fragment : parts_.fragmentsToReleaseOnLowHp) {
    // Each fragment is drawn separately, so an amount of 0.5 sheds about half of them.
    if (fragment && fragment->IsIntact() && Random::Value() <= traits_.releaseFragmentsAmount) {
      fragment->FreeFragment();
      fragment->TryToAddForceToFragment();
    }
  }
}

void ShreddedObject::CallDraggingStarted() {
  RaiseOnce(onDraggingStarted);
}

void ShreddedObject::CallOnMovedOnBelt() {
  RaiseOnce(onMovedOnBelt);
}

void ShreddedObject::ReparentFragment(Node& fragment) {
  // Moved out first, so that the fragment is not destroyed along with the object. The count relies
  // on each fragment leaving once, which FreeFragment ensures by checking that it is intact.
  fragment.SetParent(*parts_.containerFragmentedObjects);
  --currentAmountOfElements_;
  onShreddingUpdate.Raise(GetShreddingProgress());
  if (currentAmountOfElements_ == 0) {
    state_ = ObjectState::Fragmented;
    NotifyFinished(true);
    DestroyObject();
  }
}

void ShreddedObject::ReparentGroup(Node& group) const {
  group.SetParent(*parts_.containerFragmentedObjects);
}

void ShreddedObject::DestroyObject() {
  // Several stuck fragments may ask for this. The first request sets the time and later ones do
  // not add another.
  if (!HasCall("Destroy")) {
    CallAfter("Destroy", kSecondsToLinger, [this] { GetNode().Destroy(); });
  }
}

void ShreddedObject::Discard() {
  // Setting the flag without raising the event keeps any later finish silent as well.
  if (!std::exchange(isFinishedNotified_, true)) {
    GameAudio::Instance().PauseGrinding(index_);
  }
  GetNode().SetActive(false);
  GetNode().Destroy();
}

void ShreddedObject::FinishAtOnce(bool result) {
  state_ = ObjectState::Fragmented;
  NotifyFinished(result);
  GetNode().Destroy();
}

void ShreddedObject::OnContactBegan(const Contact& contact) {
  const std::string& tag = contact.other.GetNode().Tag();
  onCollisionEnter.Raise(tag);
  if (state_ != ObjectState::Fragmented && tag == ProjectConstants::tagGround) {
    ShreddableObjectsManager::Instance().PlayRandomSfx(shreddableObjectId_);
    FinishAtOnce(false);
  }
  if (!isSfxPlayedOnCollision_ && state_ == ObjectState::Released &&
      tag == ProjectConstants::tagUntagged) {
    PlayImpactSounds();
  }
  // Once the object is in the shredder and has sounded, more knife contacts are ignored. One that
  // already sounded on the table still passes, because it is not yet in the shredder.
  if (tag == ProjectConstants::tagShredderKnife && !isFinishedNotified_ &&
      (!isInShredder_ || !isSfxPlayedOnCollision_)) {
    PlayImpactSounds();
    Draggable().SetObjectInShredder();
  }
}

void ShreddedObject::PlayImpactSounds() {
  isSfxPlayedOnCollision_ = true;
  ShreddableObjectsManager::Instance().PlayGrinding(shreddableObjectId_, index_);
  ShreddableObjectsManager::Instance().PlayRandomSfx(shreddableObjectId_);
}

void ShreddedObject::OnUpdate() {
  UpdateCrushSounds();
  if (!isInShredder_ && GetNode().Position().y < kFallOutHeight) {
    FinishAtOnce(true);
  } else if (GameManager::IsAutoShredActive() && GameManager::Instance().SimulateAutoShred()) {
    // The time adds up only in frames where automatic shredding runs, and the belt does not carry
    // the object in those frames.
    timeSimulateAutoShred_ += Clock::DeltaTime();
    if (timeSimulateAutoShred_ > timeToAutoShredd_) {
      FinishAtOnce(true);
    }
  } else {
    UpdateOnBelt();
  }
}

void ShreddedObject::UpdateCrushSounds() {
  const float progress = GetShreddingProgress();
  // Shredded with no progress yet: sounds follow a timer. Adding to the timer instead of setting
  // it carries over the overrun of a frame, which keeps the pace even.
  if (progress <= 0 && state_ == ObjectState::Shredded) {
    sfxCrushTimer_ -= Clock::DeltaTime();
    if (sfxCrushTimer_ > 0) {
      return;
    }
    sfxCrushTimer_ += Random::Range(0.3f, 0.4f);
  } else if (progress >= playSfxAfter_) {
    // Otherwise progress sets the pace, from 0.01 in steps of 0.02 to 0.07. At most one sound
    // plays per frame, so a sudden jump in progress is spread over several frames.
    playSfxAfter_ += Random::Range(0.02f, 0.07f);
  } else {
    return;
  }
  ShreddableObjectsManager::Instance().PlayRandomSfx(shreddableObjectId_);
}

void ShreddedObject::UpdateOnBelt() {
  if (!belt_.IsOnBelt() || Draggable().IsDragging()) {
    return;
  }
  BeltRider::Carry(GetNode());
  if (GetNode().Position().z <= kBeltDeliveryZ) {
    // Reaching this depth counts as being taken by the player. It is called again every frame from
    // here on, which RaiseOnce makes harmless.
    CallDraggingStarted();
  }
}

}  // namespace gb
