/*
 * Builds the one-line text of a shop entry, such as `7 locked (price = 250)`; both `ToString`
 * methods pass their own label for the entry to `Describe`.
 */
#include "game/progression/shop_state.h"

#include <fmt/core.h>

namespace gb {
namespace {

std::string Describe(std::string_view name, bool isUnlocked, int price) {
  return fmt::format("{} {} (price = {})", name, isUnlocked ? "unlocked" : "locked", price);
}

}  // namespace

std::string ShreddableElementData::ToString() const {
  return Describe(ObjectName(Id()), isUnlocked, unlockPrice);
}

std::string CustomizableElementData::ToString() const {
  return Describe(std::to_string(id), isUnlocked, unlockPrice);
}

}  // namespace gb
