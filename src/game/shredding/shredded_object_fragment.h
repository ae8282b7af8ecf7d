#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "game/shredding/belt_rider.h"
#include "game/shredding/object_asset.h"

namespace gb {

class ParticleSystem;
class RigidBody;
class ShreddedObject;
class ShreddedObjectGroup;

/// One chunk of an object. While intact it is a collider of the object's body; once it has taken
/// its health in damage it falls with a body of its own, and then shrinks away. It may outlive its
/// object.
class ShreddedObjectFragment : public Component {
 public:
  enum class FragmentState : int { Intact, Fragmented, Disabled };

  /// Builds its own looks. `asset` must outlive the fragment.
  ShreddedObjectFragment(ShreddedObject& shreddedObject, const FragmentAsset& asset);
  ~ShreddedObjectFragment() override;

  /// The fragment that a collider belongs to, if any.
  static ShreddedObjectFragment* Of(const Collider& collider);

  void SetAdjacentFragments(std::vector<Handle<ShreddedObjectFragment>> fragments);
  /// The outermost group that still holds the fragment takes its damage. Null for none.
  void SetHighestObjectGroup(ShreddedObjectGroup* group);
  /// Sets the health from that for each neighbour, and returns it.
  float CalculateFragmentMaxHP(float fragmentDefaultHealth);
  /// Takes the layer, the collider and the particles that the physics preset asks for.
  void PrepareFragment();

  FragmentState State() const { return state_; }
  bool IsIntact() const { return state_ == FragmentState::Intact; }
  const FragmentAsset& Asset() const { return asset_; }
  /// Null once the object is gone.
  ShreddedObject* Owner() const;

  /// With `ignoreCollisionCounter` the fragment breaks free whatever its health.
  void AddDamage(float damage, bool ignoreCollisionCounter = false,
                 bool ignoreAdjecentDamage = false);
  void FreeFragment();
  /// Now and then pulls a free fragment towards the rolls.
  void TryToAddForceToFragment();
  /// Starts the timer after which the fragment counts as stuck and its object as done.
  void TryToBreakOffFragment() { isActiveTimerStuck_ = true; }
  /// Shrinks a free fragment away: quickly, or as the fallback over most of `waitTime`.
  void TryToDestroyFragment(bool fromFallback = false, float waitTime = 0);

 private:
  void OnUpdate() override;

  void SetupCollider();
  void PrepareParticleFragment();
  void SetupRigidbody(const RigidBody* formerBody);
  void ShowCracks();
  void DamageNeighbours(float damage) const;
  void NotifyNeighboursThatImFree();
  void RemoveAdjacentFragment(const ShreddedObjectFragment* gone);
  void PullTowardsMachine(float minStrength, float maxStrength);
  void HandleStuck();
  void TryToAddForceToStuckFragment();
  void TryToReturnFragmentedParticle();

  Handle<ShreddedObject> shreddedObject_;
  /// A copy, since the fragment may outlive the object's asset.
  FragmentAsset asset_;
  /// Shows the mesh, so that it can work loose without moving the collider.
  Node& looks_;
  Vec3 looseningAxis_;
  std::vector<Handle<ShreddedObjectFragment>> listAdjacentFragments_;
  Handle<ShreddedObjectGroup> highestObjectGroup_;
  Handle<Collider> collider_;
  Handle<RigidBody> rigidbody_;
  Handle<ParticleSystem> psFragment_;
  BeltRider belt_;
  FragmentState state_ = FragmentState::Intact;
  int adjacentFragmentsInitial_ = 0;
  int adjacentFragmentsRemoved_ = 0;
  float fragmentHealth_ = 0;
  float damageDone_ = 0;
  int forceUsedCounter_ = 0;
  bool isActiveTimerStuck_ = false;
  float timerStuckTarget_ = 10;
};

}  // namespace gb
