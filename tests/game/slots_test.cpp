/*
 * Plays the slot machine under remote and saved settings and compares reels, rewards, energy and
 * saved modifiers with worked-out results. Many cases set twelve remote weights, spin, and then
 * claim the prize with a separate GiveReward call, which pays for the spin before it, so that
 * order matters. The last cases load RewardTable directly from damaged or extreme weights and
 * expect a table that can still be drawn from.
 */
#include <random>

#include "base/text.h"
#include "game/catalogue/game_extensions.h"
#include "game/slots/reward_table.h"
#include "game/slots/slot_machine_manager.h"
#include "rules_fixture.h"

namespace gb::Slots {
namespace {

class SlotsTest : public RulesTest {
 protected:
  static SlotMachineManager& Machine() { return SlotMachineManager::Instance(); }

  /// On a strip whose positions are the symbols' own values.
  static std::vector<int> Spin() {
    SlotMachineManager::ReelStrip strip;
    for (const int symbol : SlotMachineManager::GetSlotContent()) {
      strip.emplace_back(SlotContentType{symbol}, symbol);
    }
    return Machine().Spin(strip);
  }

  // All the weight on one row makes the random draw certain: row 9 gives nine zeros, a 1 and two
  // more zeros. SetMachineRewards follows SetRemote so that the running machine takes up the new
  // weights.
  void AlwaysWin(int row) {
    std::vector<std::string> chances(RewardTable::kRows, "0");
    chances[row] = "1";
    SetRemote("slotsBasicChances", Join(chances, ","));
    Machine().SetMachineRewards();
  }
};

TEST_F(SlotsTest, RowsWinByTheirWeight) {
  StartGame();
  constexpr int kDraws = 20'000;
  std::vector<int> wins(RewardTable::kRows);
  const RewardTable fresh = RewardTable::Load();
  for (int draw = 0; draw < kDraws; ++draw) {
    // Each draw works on its own copy, because a win lowers the winner's modifier and a shared
    // table would drift from the starting odds.
    ++wins[RewardTable(fresh).GetReward().id];
  }
  for (const Reward& row : fresh.Rows()) {
    // A row should win its share of the total weight, 3032. Weight 1000 gives about 6596 of the
    // 20,000 draws with a standard deviation near 66, so 200 allows about three deviations.
    EXPECT_NEAR(wins[row.id], kDraws * row.chance / 3032, 200) << row.id;
  }
}

TEST_F(SlotsTest, AWonRowRecoversOverTheNextSpinsAndTheReelsShowIt) {
  StartGame();
  AlwaysWin(9);
  EXPECT_THAT(Spin(), ElementsAre(4, 4, 4));
  EXPECT_EQ(SaveDataManager::GetString(SaveKeys::kSlotsChancesModifiers),
            "1,1,1,1,1,1,1,1,1,0.5,1,1");
  Machine().GiveReward();
  EXPECT_EQ(Progression().Gold(), Catalogue().AvgQueueValue() * 10);

  AlwaysWin(8);
  const auto filler = testing::AnyOf(0, 1, 2, 5, 6, 7);
  EXPECT_THAT(Spin(), ElementsAre(filler, filler, 3));
  // A spin won by another row gives back 0.1 of what row 9 lost by winning: 0.5 becomes 0.6.
  EXPECT_FLOAT_EQ(RewardTable::Load().Rows()[9].chanceModifierCurrent, 0.6f);
  EXPECT_EQ(SlotMachineManager::Energy(), 18);
}

TEST_F(SlotsTest, AnEpicWinGivesTheBestThatIsLeft) {
  // Ids 10 and 78 are left locked between 4 and 79. The first epic win passes over 10 and takes
  // 78; the second pays crystals although 10 is still locked.
  for (int id = 4; id <= 77; ++id) {
    SaveDataManager::SetBool(SaveKeys::UnlockedItem(id), id != 10);
  }
  SaveDataManager::SetBool(SaveKeys::UnlockedItem(79), true);
  StartGame();
  AlwaysWin(0);
  Spin();
  EXPECT_EQ(Machine().GiveReward()->rewardType, RewardType::itemEpic);
  EXPECT_EQ(Progression().LastUnlockedItem()->Id(), 78);
  Spin();
  EXPECT_EQ(Machine().GiveReward()->rewardType, RewardType::specialVC);
  EXPECT_EQ(Progression().Crystals(), 30);
}

TEST_F(SlotsTest, TheEpicObjectOutlastsTheNextOneAndGoesWhenItIsOwned) {
  for (int id = 4; id <= 76; ++id) {
    SaveDataManager::SetBool(SaveKeys::UnlockedItem(id), id != 10);
  }
  StartGame();
  Progression().UnlockElement(79, false, true);
  ASSERT_FALSE(Progression().NextItemToUnlock());
  ASSERT_TRUE(Progression().EpicItemToUnlock());
  AlwaysWin(0);
  Spin();
  EXPECT_EQ(Machine().GiveReward()->rewardType, RewardType::itemEpic);
  EXPECT_EQ(Progression().LastUnlockedItem()->Id(), 78);
  EXPECT_FALSE(Progression().EpicItemToUnlock());
}

TEST_F(SlotsTest, EnergyAndVideosRefillByTheWallClock) {
  StartGame();
  SlotMachineManager::SetEnergy(0);
  Machine().OnVideoSuccess();
  EXPECT_EQ(SlotMachineManager::AdsLimit(), 4);

  // The first countdown ends after 60 minutes, and the other 130 hold two whole refills of 5,
  // counted on return on top of the video's 10. The ended countdown's own 5 comes with the next
  // second of play, which also starts a new full hour.
  PauseFor(Minutes(60 + 130));
  // A second, empty pause must not count the same overdue refills again.
  PauseFor({});
  EXPECT_EQ(SlotMachineManager::Energy(), 10 + 10);
  RunFor(1);
  EXPECT_EQ(SlotMachineManager::Energy(), 25);
  EXPECT_NEAR(Machine().TimeToNextEnergyLeft().TotalMinutes(), 60, 0.1);

  PauseFor(TimeSpan::FromDays(2));
  RunFor(1);
  EXPECT_EQ(SlotMachineManager::Energy(), 60);
  EXPECT_EQ(SlotMachineManager::AdsLimit(), 5);
  Spin();
  EXPECT_EQ(Machine().TimeToNextEnergyLeft(), Minutes(60));
  SlotMachineManager::AddEnergy();
  EXPECT_EQ(SlotMachineManager::Energy(), 60);
}

TEST_F(SlotsTest, ASymbolMayBeLeftOffTheReelsOnceItsRewardHasNoChance) {
  SetRemote("slotsAvailableContent", "4,2");
  StartGame();
  EXPECT_EQ(SlotMachineManager::GetSlotContent().size(), 8);
  // The short list is taken up once row 10 holds all the weight, since that row shows just 4 and
  // 2. Under the starting weights other symbols are still needed, so all eight stay.
  AlwaysWin(10);
  EXPECT_THAT(SlotMachineManager::GetSlotContent(), ElementsAre(4, 2));
  EXPECT_THAT(Spin(), ElementsAre(4, 4, 2));
}

TEST_F(SlotsTest, UnusableValuesGiveWayToTheDefaults) {
  SetRemote("energyRefillTime", "0");
  SetRemote("slotsBasicChances", "1,2,3");
  SetRemote("slotsAvailableContent", "3,4");
  SaveDataManager::SetString(SaveKeys::kSlotsChancesModifiers, "1,x");
  StartGame();
  PauseFor(Minutes(61));
  RunFor(2);
  EXPECT_EQ(SlotMachineManager::Energy(), 25);
  EXPECT_EQ(RewardTable::Load().Rows()[8].chance, 1000);
  EXPECT_EQ(SlotMachineManager::GetSlotContent().size(), 8);
  EXPECT_EQ(Spin().size(), 3);
}

/// Twelve times the same weight.
std::string Twelve(std::string_view weight) {
  return Join(std::vector<std::string>(RewardTable::kRows, std::string(weight)), ",");
}

std::vector<float> ChancesOf(const RewardTable& table) {
  std::vector<float> chances;
  for (const Reward& row : table.Rows()) {
    chances.push_back(row.chance);
  }
  return chances;
}

TEST_F(SlotsTest, ATableWithoutAUsableTotalGivesWayToTheShippedOne) {
  StartGame();
  const std::vector<float> shipped = ChancesOf(RewardTable::Load());
  // Twelve times 1e38 overflows a float, 1e-50 is too small for one and becomes 0, and the list
  // with -1 has a positive total of 4 but still a negative weight.
  const std::string unusable[] = {
      Twelve("0"),     Twelve("1e38"), Twelve("3.4028235e38"),     Twelve("-0"),
      Twelve("nan"),   Twelve("inf"),  "0,0,0,0,0,0,0,0,0,0,-1,5", "1,2,3",
      Twelve("1e-50"),
  };
  for (const std::string& table : unusable) {
    SetRemote("slotsBasicChances", table);
    EXPECT_EQ(ChancesOf(RewardTable::Load()), shipped) << table;
  }
  // A saved modifier only ever shrinks a weight.
  SetRemote("slotsBasicChances", "");
  for (const char* modifiers : {"2,1,1,1,1,1,1,1,1,1,1,1", "1,1,1,1,1,1,1,1,1,1,1,-1",
                                "1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38,1e38"}) {
    SaveDataManager::SetString(SaveKeys::kSlotsChancesModifiers, modifiers);
    const RewardTable table = RewardTable::Load();
    for (const Reward& row : table.Rows()) {
      // One bad entry discards the whole list, so the valid ones beside it also read as 1.
      EXPECT_EQ(row.chanceModifierCurrent, 1) << modifiers;
    }
  }
}

TEST_F(SlotsTest, NoTableFromOutsideDrawsARowWithoutWeight) {
  StartGame();
  const std::vector<float> shipped = ChancesOf(RewardTable::Load());
  const char* const weights[] = {"0",       "-0",       "1",    "2",   "1e38", "3.4028235e38",
                                 "1.4e-45", "1e-30",    "-1",   "nan", "inf",  "0.5",
                                 "1e-38",   "16777217", "1e20", "7"};
  const char* const modifiers[] = {"0", "1", "0.05", "1e-30", "1.4e-45", "0.5"};
  // The fixed seed repeats the same 300 rounds with a given standard library, so a failure can be
  // reproduced.
  std::mt19937 generator(28);
  const auto pick = [&](const auto& list) {
    return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(generator)];
  };
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> chances;
    std::vector<std::string> saved;
    for (std::size_t row = 0; row < RewardTable::kRows; ++row) {
      chances.emplace_back(pick(weights));
      saved.emplace_back(pick(modifiers));
    }
    SetRemote("slotsBasicChances", Join(chances, ","));
    SaveDataManager::SetString(SaveKeys::kSlotsChancesModifiers, Join(saved, ","));
    RewardTable table = RewardTable::Load();
    const std::vector<float> taken = ChancesOf(table);
    ASSERT_TRUE(IsDrawable(taken)) << Join(chances, ",");
    if (taken != shipped) {
      EXPECT_EQ(
          GameExtensions::ToCommaString(taken),
          GameExtensions::ToCommaString(GameExtensions::CommaStringToFloatList(Join(chances, ","))))
          << "a table is taken whole or not at all";
    }
    // The same table is drawn from repeatedly, so modifiers lowered by earlier wins are covered
    // too. A weight of 1e-30 under a modifier of 1e-30 multiplies to 0 in a float, and such a row
    // must not win.
    for (int spin = 0; spin < 20; ++spin) {
      EXPECT_GT(table.GetReward().chance, 0) << Join(chances, ",") << " / " << Join(saved, ",");
    }
  }
}

}  // namespace
}  // namespace gb::Slots
