/*
 * Keeps the weighted rows and draws one for each spin. A row's weight is its chance times a
 * modifier, which a win cuts down and later draws raise again, up to 1. Load joins the remote
 * chances and the saved modifiers to the rows by position, and GetReward writes the changed
 * modifiers back to the save data.
 */
#include "game/slots/reward_table.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "base/number.h"
#include "base/random.h"
#include "game/catalogue/game_extensions.h"
#include "game/catalogue/shreddable_objects_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"

namespace gb::Slots {
namespace {

using RemoteParameters::GetParameter;

constexpr std::string_view kDefaultChances = "2,10,40,40,40,250,100,400,1000,150,400,600";
constexpr std::string_view kDefaultModifiers = "1,1,1,1,1,1,1,1,1,1,1,1,1";

/// One modifier for each row, each of which only ever shrinks a weight; else `kDefaultModifiers`.
std::vector<float> LoadModifiers() {
  std::vector<float> modifiers = GameExtensions::CommaStringToFloatList(
      SaveDataManager::GetString(SaveKeys::kSlotsChancesModifiers, kDefaultModifiers));
  // A short list or one bad value discards the whole saved set; values past the last row are
  // ignored.
  if (modifiers.size() < RewardTable::kRows ||
      !std::ranges::all_of(std::span(modifiers).first(RewardTable::kRows),
                           [](float modifier) { return Ranges::kChance.Contains(modifier); })) {
    return GameExtensions::CommaStringToFloatList(kDefaultModifiers);
  }
  return modifiers;
}

// Reckoned when the table is loaded, not at each spin. An average of 25 and a factor of 0.5 give
// 12, as the fraction is cut off.
int GoldPack(std::string_view key, float defaultFactor) {
  const int average = ShreddableObjectsManager::Instance().AvgQueueValue();
  return Truncate<int>(static_cast<float>(average) *
                       GetParameter(key, defaultFactor, Ranges::kNonNegative));
}

float WeightOf(const Reward& row) {
  return row.chance * row.chanceModifierCurrent;
}

}  // namespace

RewardTable RewardTable::Load() {
  using enum RewardType;
  const std::vector<float> chances =
      RemoteParameters::GetWeights("slotsBasicChances", kDefaultChances, kRows);
  const std::vector<float> modifiers = LoadModifiers();

  RewardTable table;
  int id = 0;
  // The order of the calls below sets each row's id, by which it finds its chance and its saved
  // modifier. Moving a call would give it another row's numbers.
  const auto add = [&](RewardType type, int tier, float onReach, float reducer, int quantity) {
    table.rows_.at(id) = {id, type, tier, chances[id], onReach, reducer, quantity, modifiers[id]};
    ++id;
  };
  add(itemEpic, 0, 0.3f, 0.05f, 1);
  add(itemNormal, 0, 0.4f, 0.05f, 1);
  add(upgradeGold, 0, 0.5f, 0.05f, 1);
  add(upgradeSpeed, 0, 0.5f, 0.05f, 1);
  add(upgradeDamage, 0, 0.5f, 0.05f, 1);
  add(energy, 0, 0.5f, 0.05f, GetParameter("slotsEnergyQuantity", 5, Ranges::kNonNegative));
  add(specialVC, 0, 0.5f, 0.1f,
      GetParameter("slotsSpecialVcBigQuantity", 100, Ranges::kNonNegative));
  add(specialVC, 1, 0.8f, 0.1f,
      GetParameter("slotsSpecialVcMediumQuantity", 20, Ranges::kNonNegative));
  add(specialVC, 2, 0.9f, 0.1f,
      GetParameter("slotsSpecialVcSmallQuantity", 5, Ranges::kNonNegative));
  add(VC, 0, 0.5f, 0.1f, GoldPack("slotsVcModifierBig", 10));
  add(VC, 1, 0.8f, 0.1f, GoldPack("slotsVcModifierMedium", 2));
  add(VC, 2, 0.9f, 0.1f, GoldPack("slotsVcModifierSmall", 0.5f));
  return table;
}

Reward RewardTable::GetReward() {
  std::array<float, kRows> weights{};
  for (std::size_t row = 0; row < kRows; ++row) {
    Reward& reward = rows_[row];
    // The reducer is added, so it is the speed of recovery. The first row, won at modifier 1,
    // drops to 0.3, enters the next draw at 0.35 and is back at 1 after about fourteen draws.
    reward.chanceModifierCurrent =
        std::min(reward.chanceModifierCurrent + reward.chanceModifierReducer, 1.f);
    weights[row] = WeightOf(reward);
  }
  if (!IsDrawable(weights)) {
    // Modifiers so small that every weight rounds to nothing.
    std::ranges::transform(rows_, weights.begin(), &Reward::chance);
  }
  // A row without weight is never drawn, even by a draw at either end.
  const float draw = Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.f));
  std::size_t winner = 0;
  float reached = 0;
  for (std::size_t row = 0; row < kRows; ++row) {
    if (weights[row] > 0) {
      // Remembers the last row with weight, which wins if the draw is not below the full sum. With
      // weights 2, 10 and 40, a draw of 11 passes 2, stays below 12 and picks the second row.
      winner = row;
      reached += weights[row];
      if (draw < reached) {
        break;
      }
    }
  }
  // Comes after the draw, so the cut first counts in the next one.
  rows_[winner].chanceModifierCurrent *= rows_[winner].chanceModifierOnReach;
  SaveChancesModifiers();
  // Returned as a copy: what the caller changes in it leaves the row alone.
  return rows_[winner];
}

void RewardTable::SaveChancesModifiers() const {
  std::vector<float> modifiers(kRows);
  std::ranges::transform(rows_, modifiers.begin(), &Reward::chanceModifierCurrent);
  SaveDataManager::SetString(SaveKeys::kSlotsChancesModifiers,
                             GameExtensions::ToCommaString(modifiers));
}

}  // namespace gb::Slots
