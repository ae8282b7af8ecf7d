#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gb {

class ShreddedObject;
class ShreddedObjectFragment;

/// Fragments that take damage as one. A group of groups breaks into its children, each with a
/// body of its own; an innermost group leaves its fragments to take their own damage.
class ShreddedObjectGroup : public Component {
 public:
  ShreddedObjectGroup(ShreddedObject& shreddedObject, float groupHealth);

  void AddChildGroup(ShreddedObjectGroup& group);
  /// A fragment belongs to every group around it.
  void AddFragment(ShreddedObjectFragment& fragment);

  bool IsLastGroup() const { return childrenGroups_.empty(); }
  float CalculateGroupMaxHP() const { return groupHealth_; }

  void AddDamage(float damage);

 private:
  void OnUpdate() override;

  void TryToSetGroupFree();
  void SetGroupFree(bool isLastGroup);
  void SetupRigidbody();
  void TryToDestroyGroup();

  Handle<ShreddedObject> shreddedObject_;
  std::vector<Handle<ShreddedObjectGroup>> childrenGroups_;
  std::vector<Handle<ShreddedObjectFragment>> fragments_;
  float groupHealth_;
  float damageDone_ = 0;
  bool isFragmented_ = false;
  bool checkIfGroupCanBeDestroyed_ = false;
  int destroyCheckCounter_ = 0;
};

}  // namespace gb
