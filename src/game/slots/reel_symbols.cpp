/*
 * Turns a drawn reward into the three symbols at which the reels stop, and decides which symbols
 * may appear at all. Available checks the remote list against the reward rows, and Showing relies
 * on that check, since it draws its fillers from such a list.
 */
#include "game/slots/reel_symbols.h"

#include <algorithm>

#include "base/random.h"
#include "game/catalogue/game_extensions.h"
#include "game/remote/remote_parameters.h"

namespace gb::Slots::ReelSymbols {
namespace {

using GameExtensions::CommaStringToIntList;

constexpr std::string_view kEverySymbol = "0,1,2,3,4,5,6,7";
// Holds only while UpgradeGold is the last value of the enum.
constexpr int kSymbolCount = static_cast<int>(SlotContentType::UpgradeGold) + 1;
constexpr float kChanceOfMatchingFillers = 0.3f;

/// By `RewardType`.
constexpr SlotContentType kSymbolOfReward[] = {
    SlotContentType::Gold,          SlotContentType::Crystal,      SlotContentType::Energy,
    SlotContentType::UpgradeDamage, SlotContentType::UpgradeSpeed, SlotContentType::UpgradeGold,
    SlotContentType::ItemType1,     SlotContentType::ItemType2,
};

// The reward type is the index, so kSymbolOfReward must keep the order of RewardType.
SlotContentType SymbolOf(const Reward& reward) {
  return kSymbolOfReward[static_cast<int>(reward.rewardType)];
}

bool IsListed(SlotContentType symbol, const std::vector<int>& symbols) {
  return std::ranges::count(symbols, static_cast<int>(symbol)) > 0;
}

/// The symbols that pay nothing beside a currency.
std::vector<SlotContentType> FillersAmong(const std::vector<int>& symbols) {
  std::vector<SlotContentType> fillers;
  for (int value = 0; value < kSymbolCount; ++value) {
    const SlotContentType symbol{value};
    if (symbol != SlotContentType::Gold && symbol != SlotContentType::Crystal &&
        IsListed(symbol, symbols)) {
      fillers.push_back(symbol);
    }
  }
  return fillers;
}

}  // namespace

std::vector<int> Available(std::span<const Reward> rows) {
  const std::vector<int> symbols =
      CommaStringToIntList(RemoteParameters::GetParameter("slotsAvailableContent", kEverySymbol));
  const auto isKnown = [](int symbol) { return symbol >= 0 && symbol < kSymbolCount; };
  const auto isShown = [&symbols](const Reward& row) {
    return row.chance <= 0 || IsListed(SymbolOf(row), symbols);
  };
  // The list is taken whole or not at all. An empty one passes the first check but has no fillers,
  // and neither has one with just Gold and Crystal.
  const bool usable = std::ranges::all_of(symbols, isKnown) && std::ranges::all_of(rows, isShown) &&
                      !FillersAmong(symbols).empty();
  return usable ? symbols : CommaStringToIntList(kEverySymbol);
}

std::array<SlotContentType, 3> Showing(const Reward& reward, const std::vector<int>& available) {
  const SlotContentType symbol = SymbolOf(reward);
  // Tier 0 fills all three reels, tier 1 the first two, and any other just the last.
  if (reward.vcPackTier == 0) {
    return {symbol, symbol, symbol};
  }
  const std::vector<SlotContentType> fillers = FillersAmong(available);
  const SlotContentType filler = Random::Pick(fillers);
  if (reward.vcPackTier == 1) {
    return {symbol, symbol, filler};
  }
  // A second pick may still match the first: with six fillers picked evenly, the pair is alike in
  // 0.3 + 0.7 / 6, or about 42 % of cases.
  const bool matching = Random::Value() < kChanceOfMatchingFillers;
  return {filler, matching ? filler : Random::Pick(fillers), symbol};
}

}  // namespace gb::Slots::ReelSymbols
