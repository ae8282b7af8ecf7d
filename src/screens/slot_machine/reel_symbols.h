/*
 * Maps reel symbols to sprite names and slot rewards to the symbol that stands for them on the
 * reels.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/slots/slot_rewards.h"

namespace gb {

// The enum's value is the index into kNames, so the names must keep the order of SlotContentType,
// and a value outside 0 to 7 must not be passed. The value 2 gives "Energy" and so the sprite
// "reel_Energy".
constexpr std::string_view ToString(SlotContentType symbol) {
  constexpr std::string_view kNames[] = {"ItemType1",    "ItemType2",  "Energy",
                                         "Crystal",      "Gold",       "UpgradeDamage",
                                         "UpgradeSpeed", "UpgradeGold"};
  return kNames[static_cast<int>(symbol)];
}

/// The name of the symbol's sprite. With "Spin" after it, that of its blurred one.
inline std::string SymbolSpriteName(SlotContentType symbol) {
  return "reel_" + std::string(ToString(symbol));
}

constexpr SlotContentType TranslateRewardTypeToSlotContentType(Slots::RewardType rewardType) {
  using Slots::RewardType;
  switch (rewardType) {
    case RewardType::specialVC:
      return SlotContentType::Crystal;
    case RewardType::energy:
      return SlotContentType::Energy;
    case RewardType::upgradeDamage:
      return SlotContentType::UpgradeDamage;
    case RewardType::upgradeSpeed:
      return SlotContentType::UpgradeSpeed;
    case RewardType::upgradeGold:
      return SlotContentType::UpgradeGold;
    case RewardType::itemNormal:
      return SlotContentType::ItemType1;
    case RewardType::itemEpic:
      return SlotContentType::ItemType2;
    // Reward types without a case of their own show as gold, and so would a newly added one.
    default:
      return SlotContentType::Gold;
  }
}

}  // namespace gb
