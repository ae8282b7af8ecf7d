#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/event.h"
#include "engine/physics/contact.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "game/shredding/belt_rider.h"
#include "game/shredding/shredding_traits.h"

namespace gb {

class DraggableController;
class ShreddedObjectFragment;
class ShreddedObjectGroup;

/// An object in play. It is one box with an unbroken model until it enters the shredder, and from
/// then on a body of fragments that the knives free one by one.
class ShreddedObject : public Component {
 public:
  enum class ShreddedObjectState : int { Intact, Dragged, Released, Shredded, Fragmented };

  struct Parts {
    Handle<Node> notFragmentedModel;
    Handle<Node> fragmentsContainer;
    Handle<Collider> fullObjectCollider;
    /// Takes in what breaks away, which may outlive the object.
    Handle<Node> containerFragmentedObjects;
    std::vector<Handle<ShreddedObjectFragment>> fragments;
    std::vector<Handle<ShreddedObjectFragment>> fragmentsToReleaseOnLowHp;
    std::vector<Handle<ShreddedObjectGroup>> groups;
  };

  /// With the tag of the other collider.
  Event<const std::string&> onCollisionEnter;
  /// With the progress, whenever a fragment leaves.
  Event<float> onShreddingUpdate;
  // Each of these is raised at most once.
  Event<> onDraggingStarted;
  Event<> onMovedOnBelt;
  Event<> onShreddingStarted;
  /// With whether the object is paid for, and its slot.
  Event<bool, int> onShreddingFinished;

  /// Needs a `RigidBody` on its node. `index` is its slot.
  ShreddedObject(int shreddableObjectId, int index, ShreddingTraits traits);

  /// Completes the object. `fragmentHp` is the health of a fragment for each of its neighbours.
  void Init(Parts parts, float fragmentHp);

  int ShreddableObjectId() const { return shreddableObjectId_; }
  ShreddingTraits& Traits() { return traits_; }
  Color ColorFragmentedParticle() const { return colorFragmentedParticle_; }
  const std::vector<Handle<ShreddedObjectFragment>>& Fragments() const { return parts_.fragments; }
  DraggableController& Draggable() const;
  /// The mesh of one fragment, chosen at random, for effects that are made of the object.
  std::vector<MeshPtr> GetRandomFragmentMeshes() const;

  ShreddedObjectState State() const { return state_; }
  /// `Fragmented` is final.
  void SetState(ShreddedObjectState state);
  bool IsInShredder() const { return isInShredder_; }
  /// Swaps the unbroken model and its box for the fragments.
  void EnterShredder();
  /// The player's damage upgrade is too low for this object.
  bool IsTooHard() const;

  float MaxHp() const { return maxHp_; }
  float GetShreddingProgress() const;
  bool HasStarted() const { return isStartedNotified_; }

  void NotifyDamage(float value);
  /// `result` is false for an object that was lost.
  void NotifyFinished(bool result);
  void CallDraggingStarted();
  void CallOnMovedOnBelt();

  void ReparentFragment(Node& fragment);
  void ReparentGroup(Node& group) const;
  /// Destroys the object a moment from now.
  void DestroyObject();
  /// Takes the object away at once, without any report.
  void Discard();

 private:
  void OnUpdate() override;

  void SetupObjectHealth(float fragmentHp);
  void SetAutoShredTime();
  void NotifyStarted();
  void HandleReleaseLowHpFragments();
  void OnContactBegan(const Contact& contact);
  void PlayImpactSounds();
  void UpdateCrushSounds();
  void UpdateOnBelt();
  void FinishAtOnce(bool result);

  int shreddableObjectId_;
  int index_;
  ShreddingTraits traits_;
  Parts parts_;
  Color colorFragmentedParticle_;
  ShreddedObjectState state_ = ShreddedObjectState::Intact;
  int currentAmountOfElements_ = 0;
  float maxHp_ = 0;
  float currentHp_ = 0;

  float playSfxAfter_ = 0.01f;
  float sfxCrushTimer_ = 0.1f;
  float timeToAutoShredd_ = 0;
  float timeSimulateAutoShred_ = 0;

  bool isInShredder_ = false;
  bool isSfxPlayedOnCollision_ = false;
  bool isStartedNotified_ = false;
  bool isFinishedNotified_ = false;
  bool areLowHpFragmentsReleased_ = false;
  BeltRider belt_;
};

std::string_view ToString(ShreddedObject::ShreddedObjectState state);

}  // namespace gb
