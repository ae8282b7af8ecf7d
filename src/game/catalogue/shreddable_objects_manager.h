#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "game/catalogue/shredded_object_variant.h"

namespace gb {

struct ShreddableObjectData;

/// The catalogue: what each object pays and costs, and which one is spawned next.
class ShreddableObjectsManager : public Component, public SceneInstance<ShreddableObjectsManager> {
 public:
  /// For `SetupQueue`: no object has to come first.
  static constexpr int kNoForcedId = -1000;

  /// The queue was built with a chosen object at its front.
  static inline Event<> OnQueueSetup;

  ShreddableObjectsManager();

  void Init();

  /// Every object but the three special ones, by id.
  const std::map<int, ShreddedObjectVariant>& AvailableObjectsDictionary() const {
    return availableObjects_;
  }
  /// Also finds the special objects. Null for an unknown id.
  const ShreddedObjectVariant* FindVariant(int id) const;
  /// Null for a special object or an unknown id.
  const ShreddableElement* GetElementData(int id) const;

  /// The gold that an object pays, before the gold upgrade.
  int GetElementValue(int id, bool adUsed, bool useGoldBonusMultiplier) const;
  int CalculateDiamondValue(bool adUsed) const;

  /// Builds the queue anew from the unlocked objects. Later ids come more often.
  void SetupQueue(int forcedFirstId);
  bool QueueIsSetup() const { return !queueElementsToSpawn_.empty(); }
  const std::vector<int>& QueueElementsToSpawn() const { return queueElementsToSpawn_; }
  int AvgQueueValue() const { return avgQueueValue_; }
  float GetQueueValue() const;

  /// The object to spawn now: the next of the queue, or a special one whose turn has come.
  const ShreddedObjectVariant& GetRandomObject(bool forceNoDiamond, bool forceNoBonus);
  void SetItemsSinceLastDiamond(int count) { minAmountOfItemsBetweenDiamondsCounter_ = count; }

  /// Testing switches: spawn only this object; queue the locked objects too.
  void SetForcedSpawnId(std::optional<int> id) { forcedSpawnId_ = id; }
  void SetForceAllItemsAvailableToSpawn(bool force) { forceAllItemsAvailableToSpawn_ = force; }

  void PlayRandomSfx(int id) const;
  void PlayGrinding(int id, int index) const;
  Color GetParticleFragmentColor(int id) const;

 private:
  void SetupDataFromJson();
  void InitObjectsData(const std::vector<ShreddableObjectData>& rows, bool fromSlotsShop);
  void RefreshPrices();
  std::vector<int> IdsToQueue() const;
  float SumOfQueueValues() const;
  int DrawObjectId(bool forceNoDiamond, bool forceNoBonus);
  bool IsKeyDue() const;
  bool IsGoldBonusDue() const;
  bool IsDiamondDue(bool forceNoDiamond) const;
  int TakeNextQueued();

  std::map<int, ShreddedObjectVariant> availableObjects_;
  std::map<int, ShreddedObjectVariant> specialObjects_;
  std::vector<int> queueElementsToSpawn_;
  std::size_t currentElementIndex_ = 0;
  int avgQueueValue_ = 0;
  std::optional<int> forcedSpawnId_;
  bool forceAllItemsAvailableToSpawn_ = false;

  int minAmountOfItemsBetweenDiamondsCounter_ = 0;
  int itemsAfterDiamond_ = 10;
  int itemsAfterGoldBonus_ = 10;
  int itemsAfterKey_ = 0;
};

}  // namespace gb
