#include "base/text.h"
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
    ++wins[RewardTable(fresh).GetReward().id];
  }
  for (const Reward& row : fresh.Rows()) {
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
  EXPECT_FLOAT_EQ(RewardTable::Load().Rows()[9].chanceModifierCurrent, 0.6f);
  EXPECT_EQ(SlotMachineManager::Energy(), 18);
}

TEST_F(SlotsTest, AnEpicWinGivesTheBestThatIsLeft) {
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

  PauseFor(Minutes(60 + 130));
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

}  // namespace
}  // namespace gb::Slots
