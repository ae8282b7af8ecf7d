/*
 * Fills the nine boxes of a visit with one drawn top prize and eight fixed fillers, shuffled, and
 * works out a box's amount from its type alone.
 */
#include "screens/gifts/gift_contents.h"

#include <array>

#include "base/number.h"
#include "base/random.h"
#include "game/catalogue/game_extensions.h"

namespace gb {
namespace {

using enum GiftType;

constexpr std::array kGoldMultipliers = {0.2f, 0.5f, 1.0f};
constexpr std::array kCrystalsAmounts = {20, 30, 50};

GiftType DrawTopPrize(bool hasItemToWin, bool useCrystals) {
  if (hasItemToWin) {
    return FreeItem;
  }
  return useCrystals && Random::Range(0, 2) == 0 ? CrystalsNormal : GoldNormal;
}

}  // namespace

std::vector<GiftType> DrawGiftContents(bool hasItemToWin, bool useCrystals) {
  std::vector contents = {DrawTopPrize(hasItemToWin, useCrystals), GoldVerySmall, GoldVerySmall,
                          GoldVerySmall};
  if (useCrystals) {
    contents.insert(contents.end(),
                    {GoldSmall, GoldNormal, CrystalsVerySmall, CrystalsSmall, CrystalsNormal});
  } else {
    contents.insert(contents.end(), {GoldVerySmall, GoldSmall, GoldSmall, GoldNormal, GoldNormal});
  }
  GameExtensions::Shuffle(contents);
  return contents;
}

// FreeItem must not come here: its rank 6 less 3 is index 3, past the end of the crystal table,
// and at() throws. CrystalsSmall gives 4 - 3 = 1, so 30 crystals; GoldSmall with an average of 200
// gives 100 gold.
int GiftAmount(GiftType type, int averageObjectValue) {
  const int rank = static_cast<int>(type);
  if (HoldsGold(type)) {
    return RoundToInt(kGoldMultipliers.at(rank) * static_cast<float>(averageObjectValue));
  }
  return kCrystalsAmounts.at(rank - static_cast<int>(CrystalsVerySmall));
}

}  // namespace gb
