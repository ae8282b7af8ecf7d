#pragma once

#include <vector>

namespace gb {

enum class GiftType {
  GoldVerySmall,
  GoldSmall,
  GoldNormal,
  CrystalsVerySmall,
  CrystalsSmall,
  CrystalsNormal,
  /// The main prize: the next object that is still locked.
  FreeItem,
};

inline constexpr int kGiftsAmount = 9;

/// What the boxes hold for one visit, shuffled.
std::vector<GiftType> DrawGiftContents(bool hasItemToWin, bool useCrystals);

constexpr bool HoldsGold(GiftType type) {
  return type <= GiftType::GoldNormal;
}

/// The gold, before the gold upgrade, or the crystals in a box that is not the main prize.
int GiftAmount(GiftType type, int averageObjectValue);

}  // namespace gb
