#pragma once

#include <memory>
#include <string>

#include "game/catalogue/object_types.h"

namespace gb {

enum class VirtualCurrencyType : int { Gold, Crystals };

/// What the shops know about one catalogue object.
struct ShreddableElementData {
  ShreddableObjectType type{};
  /// Set instead of `type` for an object of the special shop.
  ShreddableSlotsObjectType typeFromSlotsShop{};
  /// Gold, or crystals in the special shop; -1 for an object that can only be won.
  int unlockPrice = 0;
  bool isUnlocked = false;
  bool isFromSlotsShop = false;

  int Id() const {
    return isFromSlotsShop ? static_cast<int>(typeFromSlotsShop) : static_cast<int>(type);
  }
  std::string ToString() const;
};

/// What the special shop knows about one blade skin, sticker or colour.
struct CustomizableElementData {
  int id = 0;
  int unlockPrice = 0;
  bool isUnlocked = false;

  std::string ToString() const;
};

using ShreddableElementDataPtr = std::shared_ptr<ShreddableElementData>;
using CustomizableElementDataPtr = std::shared_ptr<CustomizableElementData>;

}  // namespace gb
