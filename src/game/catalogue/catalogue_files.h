#pragma once

#include <map>
#include <vector>

#include "game/shredding/shredding_traits.h"

// The game's price lists. Each may be replaced by a remote value; a replacement that cannot be
// played with is logged, and the packaged file is used instead.
namespace gb {

struct ShreddableObjectData {
  int id = 0;
  int gold = 0;
  int hp = 0;
  /// -1 for an object that is never offered.
  int price = 0;
};

struct CustomizableObjectData {
  int id = 0;
  int price = 0;
};

struct CustomizablesObjectData {
  std::vector<CustomizableObjectData> gearsList;
  std::vector<CustomizableObjectData> stickersList;
  std::vector<CustomizableObjectData> shredderColorsList;
};

/// The objects sold for gold, and the prizes. At least one of them is free.
std::vector<ShreddableObjectData> LoadObjectsData();
/// The objects of the special shop.
std::vector<ShreddableObjectData> LoadSlotsObjectsData();
/// The gold price of an upgrade by its present level, from level 0 without gaps.
std::map<int, int> LoadUpgradePrices();
CustomizablesObjectData LoadCustomizablesData();
/// By object id. An object need not have a row, nor a row every field.
std::map<int, ShreddingTraits> LoadShreddingTraits();

}  // namespace gb
