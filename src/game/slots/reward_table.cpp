#include "game/slots/reward_table.h"

#include <algorithm>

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

/// One weight for each row: from `text` if it holds enough, else from `fallback`.
std::vector<float> ReadWeights(std::string_view text, std::string_view fallback) {
  std::vector<float> weights = GameExtensions::CommaStringToFloatList(text);
  if (weights.size() < RewardTable::kRows || std::ranges::min(weights) < 0) {
    return GameExtensions::CommaStringToFloatList(fallback);
  }
  return weights;
}

int GoldPack(std::string_view key, float defaultFactor) {
  const int average = ShreddableObjectsManager::Instance().AvgQueueValue();
  return Truncate<int>(static_cast<float>(average) * GetParameter(key, defaultFactor));
}

float WeightOf(const Reward& row) {
  return row.chance * row.chanceModifierCurrent;
}

}  // namespace

RewardTable RewardTable::Load() {
  using enum RewardType;
  const std::vector<float> chances =
      ReadWeights(GetParameter("slotsBasicChances", kDefaultChances), kDefaultChances);
  const std::vector<float> modifiers =
      ReadWeights(SaveDataManager::GetString(SaveKeys::kSlotsChancesModifiers, kDefaultModifiers),
                  kDefaultModifiers);

  RewardTable table;
  int id = 0;
  const auto add = [&](RewardType type, int tier, float onReach, float reducer, int quantity) {
    table.rows_.at(id) = {id, type, tier, chances[id], onReach, reducer, quantity, modifiers[id]};
    ++id;
  };
  add(itemEpic, 0, 0.3f, 0.05f, 1);
  add(itemNormal, 0, 0.4f, 0.05f, 1);
  add(upgradeGold, 0, 0.5f, 0.05f, 1);
  add(upgradeSpeed, 0, 0.5f, 0.05f, 1);
  add(upgradeDamage, 0, 0.5f, 0.05f, 1);
  add(energy, 0, 0.5f, 0.05f, GetParameter("slotsEnergyQuantity", 5));
  add(specialVC, 0, 0.5f, 0.1f, GetParameter("slotsSpecialVcBigQuantity", 100));
  add(specialVC, 1, 0.8f, 0.1f, GetParameter("slotsSpecialVcMediumQuantity", 20));
  add(specialVC, 2, 0.9f, 0.1f, GetParameter("slotsSpecialVcSmallQuantity", 5));
  add(VC, 0, 0.5f, 0.1f, GoldPack("slotsVcModifierBig", 10));
  add(VC, 1, 0.8f, 0.1f, GoldPack("slotsVcModifierMedium", 2));
  add(VC, 2, 0.9f, 0.1f, GoldPack("slotsVcModifierSmall", 0.5f));
  return table;
}

Reward RewardTable::GetReward() {
  float total = 0;
  for (Reward& row : rows_) {
    row.chanceModifierCurrent =
        std::min(row.chanceModifierCurrent + row.chanceModifierReducer, 1.f);
    total += WeightOf(row);
  }
  const float draw = Random::Range(0.0f, total);
  std::size_t winner = kRows - 1;
  for (; winner > 0; --winner) {
    total -= WeightOf(rows_[winner]);
    if (draw > total) {
      break;
    }
  }
  rows_[winner].chanceModifierCurrent *= rows_[winner].chanceModifierOnReach;
  SaveChancesModifiers();
  return rows_[winner];
}

void RewardTable::SaveChancesModifiers() const {
  std::vector<float> modifiers(kRows);
  std::ranges::transform(rows_, modifiers.begin(), &Reward::chanceModifierCurrent);
  SaveDataManager::SetString(SaveKeys::kSlotsChancesModifiers,
                             GameExtensions::ToCommaString(modifiers));
}

}  // namespace gb::Slots
