#pragma once

#include <cstdint>
#include <string>

#include "game/progression/shop_state.h"

namespace gb {

/// The amount in its short form, followed by a coin or a crystal.
std::string PriceText(std::int64_t amount, VirtualCurrencyType currency);

/// Whether the player can pay. If not, a toast says so.
bool CheckFunds(int price, VirtualCurrencyType currency);

/// Takes the gold and lets its counter run down. What it pays for has to save.
void PayGold(int price);
void PayCrystals(int price);

}  // namespace gb
