#pragma once

namespace gb {

/// A symbol on the reels.
enum class SlotContentType : int {
  ItemType1,
  ItemType2,
  Energy,
  Crystal,
  Gold,
  UpgradeDamage,
  UpgradeSpeed,
  UpgradeGold,
};

namespace Slots {

/// `VC` is gold and `specialVC` crystals.
enum class RewardType : int {
  VC,
  specialVC,
  energy,
  upgradeDamage,
  upgradeSpeed,
  upgradeGold,
  itemNormal,
  itemEpic,
};

/// One row of the slot machine's reward table.
struct Reward {
  int id = 0;
  RewardType rewardType = RewardType::VC;
  /// 0 big, 1 medium, 2 small; only for the two currencies.
  int vcPackTier = 0;
  float chance = 0;
  /// Winning the row multiplies its modifier by this.
  float chanceModifierOnReach = 1;
  /// What a modifier below 1 recovers on every spin.
  float chanceModifierReducer = 0;
  int quantity = 0;
  float chanceModifierCurrent = 1;
};

}  // namespace Slots
}  // namespace gb
