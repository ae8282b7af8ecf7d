/*
 * Runs one chunk of an object, from sitting in the whole to shrinking away. Hits enter through
 * AddDamage and go to the highest group while there is one, then to the fragment's own health,
 * with a share for its neighbours. FreeFragment detaches it with a body of its own and tells the
 * neighbours, which may break in turn, so these methods can re-enter each other and check the
 * state first. Afterwards a stuck timer and a fallback see to it that loose chunks are removed.
 */
#include "game/shredding/shredded_object_fragment.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/tween/motion.h"
#include "game/loop/game_manager.h"
#include "game/machine/shredder_controller.h"
#include "game/project_constants.h"
#include "game/scene/vibration.h"
#include "game/settings/quality_controller.h"
#include "game/shredding/fragment_particles_pool_manager.h"
#include "game/shredding/shredded_object.h"
#include "game/shredding/shredded_object_group.h"
#include "game/shredding/shredding_physics.h"

namespace gb {
namespace {

// Also passed on as the wait time, which makes the shrinking last 6 seconds: a fragment that gets
// no other end is gone about 14 seconds after it breaks free.
constexpr float kSecondsUntilFallback = 8;
constexpr int kForceUsesLimit = 3;
constexpr float kSecondsBetweenPushes = 2.5f;
constexpr int kOneInThisManyIsPulled = 6;
constexpr float kChanceOfPlainVibration = 0.4f;

const PhysicsQualityData& Preset() {
  return QualityController::Instance().CurrentPhysicsQualityData();
}

void VibrateOnBreaking() {
  if (!Vibration::IsOnWhileShredding()) {
    return;
  }
  if (Random::Value() <= kChanceOfPlainVibration) {
    Vibration::VibrateIfEnabled();
  } else {
    Vibration::Instance().TransientHaptic();
  }
}

}  // namespace

ShreddedObjectFragment::ShreddedObjectFragment(ShreddedObject& shreddedObject,
                                               const FragmentAsset& asset)
    : shreddedObject_(shreddedObject),
      asset_(asset),
      looks_(GetNode().AddChild("Looks")),
      looseningAxis_(RandomDirection()) {
  // The mesh sits on a child node, so that tilting and shrinking it as it cracks leaves the
  // collider alone.
  looks_.Add<MeshRenderer>(asset.mesh);
  QualityController::Instance().onPhysicsQualityChange.Subscribe(
      this, &ShreddedObjectFragment::PrepareFragment);
}

ShreddedObjectFragment::~ShreddedObjectFragment() {
  // The effect lives under the pool and not under this node, so it has to be handed back here or
  // the pool would run short.
  TryToReturnFragmentedParticle();
}

ShreddedObjectFragment* ShreddedObjectFragment::Of(const Collider& collider) {
  return collider.GetNode().Get<ShreddedObjectFragment>();
}

ShreddedObject* ShreddedObjectFragment::Owner() const {
  return shreddedObject_;
}

void ShreddedObjectFragment::SetAdjacentFragments(
    std::vector<Handle<ShreddedObjectFragment>> fragments) {
  listAdjacentFragments_ = std::move(fragments);
  adjacentFragmentsInitial_ = static_cast<int>(listAdjacentFragments_.size());
}

void ShreddedObjectFragment::SetHighestObjectGroup(ShreddedObjectGroup* group) {
  highestObjectGroup_ = group;
}

float ShreddedObjectFragment::CalculateFragmentMaxHP(float fragmentDefaultHealth) {
  // Needs SetAdjacentFragments first. With a base of 3, four neighbours give 12 before the small
  // random cut. A fragment without neighbours gets a random multiple of the base, as the product
  // would be zero.
  if (adjacentFragmentsInitial_ > 0) {
    fragmentHealth_ = fragmentDefaultHealth * static_cast<float>(adjacentFragmentsInitial_) -
                      static_cast<float>(Random::Range(0, 2));
  } else {
    fragmentHealth_ = fragmentDefaultHealth * static_cast<float>(Random::Range(1, 4));
  }
  return fragmentHealth_;
}

// Following the physics preset.

void ShreddedObjectFragment::PrepareFragment() {
  // Runs at Init and again at every change of the preset, for loose fragments as well, so each
  // step must bear repeating.
  GetNode().SetLayer(Preset().allowFragmentsToCollideWithEachother
                         ? ProjectConstants::layerFragmentsActive
                         : ProjectConstants::layerFragments);
  // Inside the hopper there is nothing else for a shadow to fall on.
  looks_.Get<MeshRenderer>()->SetCastsShadow(Preset().useShadowsOnShredder);
  SetupCollider();
  PrepareParticleFragment();
}

void ShreddedObjectFragment::SetupCollider() {
  if (collider_) {
    // Switched off first, so that the old shape does not act beside the new one even if its
    // destruction is not immediate.
    collider_->SetEnabled(false);
    collider_->Destroy();
  }
  collider_ = GetNode().Add<Collider>(
      FragmentShape(asset_.hull, Preset().fragmentColliderType, !IsIntact()));
  // An intact fragment is carried by its object; only a loose one rides the belt by itself.
  if (!IsIntact()) {
    belt_.Watch(collider_->contacts);
  }
}

void ShreddedObjectFragment::PrepareParticleFragment() {
  if (!Preset().fragmentedParticlesEnabled) {
    TryToReturnFragmentedParticle();
    return;
  }
  const int rarity = static_cast<int>(Preset().fragmentedParticleSpawnProbability);
  // A larger setting makes effects rarer: at 3, only a draw of exactly 3 passes. A fragment that
  // already has an effect keeps it.
  if (psFragment_ || !shreddedObject_ || Random::Range(0, rarity + 1) != rarity) {
    return;
  }
  psFragment_ = FragmentParticlesPoolManager::Instance().GetFragmentParticle();
  // With all effects lent out, the fragment simply breaks without chips.
  if (!psFragment_) {
    return;
  }
  constexpr float kRates[] = {10, 15, 20};
  ParticleSettings& settings = psFragment_->Settings();
  settings.color = shreddedObject_->ColorFragmentedParticle();
  const int amount = Preset().fragmentedParticlesPerFragment;
  // Amounts 1 to 3 pick a rate, so 2 gives 15. Any other amount leaves the rate that the effect
  // already has.
  if (amount >= 1 && amount <= std::ssize(kRates)) {
    settings.rate = kRates[amount - 1];
  }
}

// Taking damage.

void ShreddedObjectFragment::AddDamage(float damage, bool ignoreCollisionCounter,
                                       bool ignoreAdjecentDamage) {
  // An object that is too hard takes no damage at all, not even from the calls that are meant to
  // break a fragment outright.
  if (shreddedObject_) {
    if (shreddedObject_->IsTooHard()) {
      return;
    }
    shreddedObject_->SetState(ShreddedObject::ShreddedObjectState::Shredded);
  }
  // While the fragment still has a group above it, the group takes the whole hit and the
  // fragment's own health is untouched.
  if (highestObjectGroup_ && IsIntact()) {
    highestObjectGroup_->AddDamage(damage);
    return;
  }

  damageDone_ += damage;
  if (!ignoreAdjecentDamage) {
    DamageNeighbours(damage);
  }
  // Checked after the neighbours, because one that breaks can free this fragment in turn. With a
  // health of 10, hits of 4 and 4 are reported; the third makes 12 and frees it instead.
  if (damageDone_ < fragmentHealth_ && IsIntact() && shreddedObject_) {
    shreddedObject_->NotifyDamage(damage);
  }
  if (ignoreCollisionCounter || damageDone_ >= fragmentHealth_) {
    damageDone_ = 0;
    FreeFragment();
  } else if (IsIntact()) {
    ShowCracks();
  }
}

void ShreddedObjectFragment::ShowCracks() {
  constexpr float kLoosestTilt = 11;
  constexpr float kLoosestShrink = 0.1f;
  // The root makes early hits show: a quarter of the damage already gives half the effect, a tilt
  // of 5.5 degrees and a scale of 0.95.
  const float looseness = std::sqrt(Clamp01(damageDone_ / fragmentHealth_));
  looks_.SetLocalRotation(AngleAxis(kLoosestTilt * looseness, looseningAxis_));
  looks_.SetLocalScale(1 - kLoosestShrink * looseness);
}

void ShreddedObjectFragment::DamageNeighbours(float damage) const {
  const float share =
      shreddedObject_ ? shreddedObject_->Traits().damagePercentToAdjecentFragments : 0;
  if (share <= 0) {
    return;
  }
  // A neighbour that breaks takes itself off the list.
  for (ShreddedObjectFragment* neighbour : std::vector(listAdjacentFragments_)) {
    if (neighbour) {
      // The last argument stops the neighbour from passing the damage on, so it spreads one step
      // and does not bounce back. A share of 0.3 turns a hit of 10 into 3.
      neighbour->AddDamage(share * damage, false, true);
    }
  }
}

// Breaking free.

void ShreddedObjectFragment::FreeFragment() {
  if (!IsIntact()) {
    return;
  }
  // Set before anything else: calls that come back here now return at once, and SetupCollider
  // builds the shape for a loose fragment.
  state_ = FragmentState::Fragmented;
  // Looked up before the move, after which the object's body is no longer among the parents. It
  // stays usable below, since the object is destroyed only after a delay.
  const RigidBody* formerBody = GetNode().GetInParents<RigidBody>();
  if (shreddedObject_) {
    shreddedObject_->ReparentFragment(GetNode());
  }
  SetupRigidbody(formerBody);
  SetupCollider();
  looks_.SetLocalScale(1);
  NotifyNeighboursThatImFree();
  TryToAddForceToFragment();
  CallAfter("Fallback", kSecondsUntilFallback,
            [this] { TryToDestroyFragment(true, kSecondsUntilFallback); });
  if (psFragment_) {
    psFragment_->GetNode().SetPosition(GetNode().Position());
    psFragment_->Play();
  }
  VibrateOnBreaking();
}

void ShreddedObjectFragment::SetupRigidbody(const RigidBody* formerBody) {
  rigidbody_ = GetNode().Add<RigidBody>(FragmentBodySettings(Preset()));
  Scatter(*rigidbody_, formerBody);
}

void ShreddedObjectFragment::NotifyNeighboursThatImFree() {
  // The list is emptied before the walk, so a chain of breaking neighbours cannot change it
  // halfway.
  for (ShreddedObjectFragment* neighbour : std::exchange(listAdjacentFragments_, {})) {
    if (neighbour) {
      neighbour->RemoveAdjacentFragment(this);
    }
  }
}

void ShreddedObjectFragment::RemoveAdjacentFragment(const ShreddedObjectFragment* gone) {
  if (!IsIntact()) {
    return;
  }
  std::erase_if(listAdjacentFragments_,
                [gone](const ShreddedObjectFragment* other) { return !other || other == gone; });
  // Breaks once more than half are gone: the third of four or five, or the first of one. The
  // damage is forced, so the health left does not matter.
  if (++adjacentFragmentsRemoved_ > adjacentFragmentsInitial_ / 2) {
    AddDamage(GameManager::Damage(), true);
  }
}

void ShreddedObjectFragment::TryToAddForceToFragment() {
  if (Random::Range(0, kOneInThisManyIsPulled) == 0) {
    PullTowardsMachine(6000, 10000);
  }
}

void ShreddedObjectFragment::PullTowardsMachine(float minStrength, float maxStrength) {
  const ShredderController* machine = ShredderController::FindInstance();
  // An intact fragment has no body of its own and cannot be pulled.
  if (!rigidbody_ || !machine) {
    return;
  }
  const Vec3 direction = DirectionOf(machine->GetRandomAttractor() - GetNode().Position());
  // Scaled by the frame time: at 60 frames a second, a strength of 6000 gives 100.
  rigidbody_->AddAcceleration(direction * Random::Range(minStrength, maxStrength) *
                              Clock::DeltaTime());
}

// Getting stuck.

void ShreddedObjectFragment::OnUpdate() {
  if (isActiveTimerStuck_) {
    timerStuckTarget_ -= Clock::DeltaTime();
    if (timerStuckTarget_ <= 0) {
      HandleStuck();
    }
  }
  if (belt_.IsOnBelt()) {
    BeltRider::Carry(GetNode());
  }
  // The effect is on a node of its own, so it has to be moved along with the falling fragment.
  if (!IsIntact() && psFragment_ && psFragment_->IsPlaying()) {
    psFragment_->GetNode().SetPosition(GetNode().Position());
  }
}

void ShreddedObjectFragment::HandleStuck() {
  // Goes from mild to final: an intact fragment is broken off, a loose one is pushed up to three
  // times, and after that it is shrunk away.
  if (state_ != FragmentState::Fragmented) {
    AddDamage(GameManager::Damage(), true);
  } else if (forceUsedCounter_ < kForceUsesLimit) {
    TryToAddForceToStuckFragment();
  } else {
    TryToDestroyFragment();
  }
  if (!shreddedObject_) {
    return;
  }
  // A stuck fragment ends the job for the object, even if other fragments are still attached. If
  // it is too hard, they could not be broken off, so the whole object goes.
  shreddedObject_->NotifyFinished(true);
  if (shreddedObject_->IsTooHard()) {
    shreddedObject_->DestroyObject();
  }
}

void ShreddedObjectFragment::TryToAddForceToStuckFragment() {
  if (!ShredderController::Instance().IsInBoundingBox(GetNode().Position())) {
    return;
  }
  timerStuckTarget_ = kSecondsBetweenPushes;
  // The timer is reloaded but halted, so it has to be started again before the next push can
  // follow.
  isActiveTimerStuck_ = false;
  PullTowardsMachine(8000, 12000);
  ++forceUsedCounter_;
}

// Going away.

void ShreddedObjectFragment::TryToDestroyFragment(bool fromFallback, float waitTime) {
  if (state_ != FragmentState::Fragmented) {
    return;
  }
  // Makes the removal happen once: the fallback, which still fires after a stuck fragment was
  // dealt with, then finds nothing to do.
  state_ = FragmentState::Disabled;
  const Vec3 baseScale = GetNode().LocalScale();
  Tween& shrinking =
      fromFallback
          ? TweenTo(ScaleOf(GetNode()), baseScale * 0.05f, waitTime - 2).SetEase(Ease::Linear)
          : TweenTo(ScaleOf(GetNode()), baseScale * 0.01f, 0.5f).SetEase(Ease::InOutSine);
  shrinking.OnComplete([this] { GetNode().Destroy(); });
}

void ShreddedObjectFragment::TryToReturnFragmentedParticle() {
  // Cleared as it is handed back, so a preset change followed by the destructor does not return
  // the same effect twice.
  if (ParticleSystem* effect = std::exchange(psFragment_, nullptr)) {
    FragmentParticlesPoolManager::ReturnFragmentParticle(*effect);
  }
}

}  // namespace gb
