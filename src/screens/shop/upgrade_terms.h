#pragma once

#include <map>
#include <optional>
#include <string>

namespace gb {

// What an upgrade of the machine costs and gives.

enum class UpgradeType : int { MultipleShred, Damage, Speed, Gold };

/// The price of reaching a level. Past the table's end it stays the same, and a level that the
/// table lacks costs as much as the nearest lower one. With none, the level is not for sale.
std::optional<int> UpgradePrice(const std::map<int, int>& prices, int level);

/// The gain of all levels up to that one, such as "+1.5%", or for gold "+2%".
std::string UpgradeGainText(UpgradeType type, float gainPerLevel, int level);

}  // namespace gb
