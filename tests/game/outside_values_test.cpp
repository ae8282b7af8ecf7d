/*
 * Sends negative, oversized and unreadable numbers in by each way they can reach the game: a push,
 * the remote tables and settings, the game's own calls and the device's stored preferences. What
 * is refused leaves the balance as it was, or gives way to the packaged table or the default. The
 * cases stand in tables, and each expectation prints its case, so that a failure inside a loop can
 * be placed.
 */
#include "game/loop/game_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/slots/slot_machine_manager.h"
#include "game/timers/auto_shredd_controller.h"
#include "rules_fixture.h"

namespace gb {
namespace {

using Slots::SlotMachineManager;
using testing::Contains;
using testing::HasSubstr;

using OutsideValuesTest = RulesTest;

// The expected balances are running totals, so the order of the cases matters. From 100 gold, the
// first push changes nothing, the second adds 250, and the third adds only 5 crystals, because 1e3
// is not taken as a whole number.
TEST_F(OutsideValuesTest, APushOnlyGrants) {
  struct Case {
    const char* data;
    std::int64_t gold;
    int crystals;
    int energy;
  };
  const Case cases[] = {
      {R"("tessaro.GOLD": "-2147483648", "tessaro.CRYSTAL": "-2147483648",
          "tessaro.SPINS": "-2147483648")",
       100, 10, 20},
      {R"("tessaro.GOLD": "250", "tessaro.CRYSTAL": "-1", "tessaro.SPINS": "x")", 350, 10, 20},
      {R"("tessaro.GOLD": "1e3", "tessaro.CRYSTAL": " 5 ", "tessaro.SPINS": "0")", 350, 15, 20},
  };
  StartGame();
  Progression().SetGold(100);
  Progression().SetCrystals(10);
  for (const Case& c : cases) {
    // A new log for each case, so that a line from an earlier push cannot satisfy the check below.
    const LogCapture log;
    // Doubled braces are fmt's way to write one brace: the case supplies the members, and the
    // result is an object inside "data".
    outside->Push(fmt::format(R"({{"data": {{{}}}}})", c.data));
    RunFor(1);
    EXPECT_EQ(Progression().Gold(), c.gold) << c.data;
    EXPECT_EQ(Progression().Crystals(), c.crystals) << c.data;
    EXPECT_EQ(SlotMachineManager::Energy(), c.energy) << c.data;
    EXPECT_THAT(log.lines, Contains(HasSubstr("is dropped"))) << c.data;
  }
  // A restart shows that the grants were saved, and that the pushes are not granted a second time.
  RestartAfter(Minutes(1));
  EXPECT_EQ(Progression().Gold(), 350);
  EXPECT_EQ(Progression().Crystals(), 15);
}

// One bad number refuses its whole table. In the third, object 0 is sound, but the price of -2
// beside it brings back all four packaged free objects.
TEST_F(OutsideValuesTest, RemoteDataThatCannotBeMeantFallsBack) {
  // Each with the key whose value is refused; the packaged tables have 101 upgrade levels and
  // four free objects.
  const std::pair<const char*, const char*> tables[] = {
      {"_GAME_DATA_JSON", R"({"objectsList": [{"id": 0, "gold": -2000000000, "hp": 1}]})"},
      {"_GAME_DATA_JSON", R"({"objectsList": [{"id": 0, "gold": 5, "hp": -1}]})"},
      {"_GAME_DATA_JSON", R"({"objectsList": [{"id": 0, "gold": 5}, {"id": 4, "price": -2}]})"},
      {"_GAME_DATA_SLOTS_JSON", R"({"objectsList": [{"id": 10000, "price": -30}]})"},
      {"_GAME_UPGRADES_DATA_JSON",
       R"({"upgradesList": [{"level": 0, "price": 1}, {"level": 1, "price": -2000000000}]})"},
  };
  for (const auto& [key, table] : tables) {
    const LogCapture log;
    SetRemote(key, table);
    StartGame();
    // Exactly one line: the refusal is reported, and reported once for each start.
    EXPECT_EQ(std::ranges::count_if(log.lines,
                                    [](const std::string& line) {
                                      return line.find("cannot be meant") != std::string::npos;
                                    }),
              1)
        << table;
    EXPECT_THAT(Progression().UnlockedElements(), ElementsAre(0, 1, 2, 3)) << table;
    EXPECT_GT(Catalogue().AvgQueueValue(), 0) << table;
    EXPECT_GT(Catalogue().GetElementData(10000)->unlockPrice, 0) << table;
    EXPECT_EQ(Game().UpgradesPrices().size(), 101) << table;
    // Overwrites this round's table. The next round may use another key, and with both bad tables
    // present two refusals would be counted.
    SetRemote(key, "");
  }
  // What -1 means is kept: an object that is never offered.
  SetRemote("_GAME_DATA_JSON",
            R"({"objectsList": [{"id": 0, "gold": 5}, {"id": 4, "price": -1}]})");
  StartGame();
  // The average of 5 comes from the remote object 0, so the table with the -1 was taken and not
  // replaced by the packaged one.
  EXPECT_EQ(Catalogue().AvgQueueValue(), 5);
}

// The ends of a range belong to it: a key chance of 0 or 1 is kept, while -0.1 and 1.5 both give
// the default 0.1. A value outside is not moved to the nearest end.
TEST_F(OutsideValuesTest, RemoteNumbersOutsideTheirRangeGiveTheDefault) {
  // Read as the game reads them, each with the range declared where it is read.
  struct Case {
    const char* key;
    const char* value;
    // Returns double so that getters of different number types fit in one table.
    std::function<double()> read;
    double expected;
  };
  const Case cases[] = {
      {"bonusDurationInSeconds", "-31536000", ProgressionManager::BonusDurationInSeconds, 60},
      {"bonusDurationInSeconds", "0", ProgressionManager::BonusDurationInSeconds, 0},
      {"goldBonusMultiplier", "-3", ProgressionManager::DefGoldBonusMultiplier, 3},
      {"_GAME_UPGRADE_GOLD_PERCENT", "-1", ProgressionManager::GetGoldBonusUpgradeValue, 0.02001},
      {"energyRefilledByTime", "-5", SlotMachineManager::EnergyRefilledByTime, 5},
      {"energyLimit", "-1", SlotMachineManager::EnergyLimit, 60},
      {"_GAME_KEY_CHANCE", "1.5", GameManager::ChanceToSpawnKey, 0.1},
      {"_GAME_KEY_CHANCE", "-0.1", GameManager::ChanceToSpawnKey, 0.1},
      {"_GAME_KEY_CHANCE", "0", GameManager::ChanceToSpawnKey, 0},
      {"_GAME_KEY_CHANCE", "1", GameManager::ChanceToSpawnKey, 1},
      {"_GAME_DIAMOND_CHANCE_INCREMENTOR", "2",
       GameManager::IncreaseChanceToSpawnDiamondPerShreddedObject, 0.005},
      {"_GAME_MAX_UPGRADE_LEVEL", "2147483647", GameManager::MaxUpgradeLevel, 100},
      {"_GAME_MAX_UPGRADE_LEVEL", "1000", GameManager::MaxUpgradeLevel, 1000},
  };
  StartGame();
  for (const Case& c : cases) {
    SetRemote(c.key, c.value);
    // Both sides are narrowed to float, since 0.1f widened to double is not equal to the double
    // 0.1.
    EXPECT_FLOAT_EQ(static_cast<float>(c.read()), static_cast<float>(c.expected))
        << c.key << " " << c.value;
  }
  // Counts of which none may be zero, and a negative value that means something.
  using RemoteParameters::GetParameter;
  // With nothing shredded yet, a needed count of zero would make the progress 0/0, which is NaN
  // and equal to nothing. The expected 0 shows that the defaults stepped in.
  SetRemote("itemsPerLevelItemsNeededCup", "0");
  SetRemote("itemsFirstLevelNeeded", "0");
  SetRemote("itemsPerLevelNeeded", "-5");
  StartGame();
  EXPECT_FLOAT_EQ(Progression().GetLevelProgress(), 0);
  SetRemote("timeToEnableChallenge", "-1");
  // The reader declares -1 as its lower end, so here the value is returned, not the default 300.
  EXPECT_EQ(GetParameter("timeToEnableChallenge", 300, {-1, Ranges::kInfinity}), -1);
}

// Covers three rules: an amount of the wrong sign changes nothing, spending too much stops at
// zero, and a negative balance found on the device is ignored.
TEST_F(OutsideValuesTest, BalancesNeverGoBelowZeroAndSpendingNeverAdds) {
  StartGame();
  ProgressionManager& progression = Progression();
  progression.SetGold(100);
  progression.SetCrystals(10);
  progression.SetKeys(1);
  // The calls run one after another on the same balances, and all three balances are checked after
  // each, so a change that lands in the wrong one shows as well.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"spend a negative price", [&] { progression.SubtractGold(-2'000'000'000); }},
      {"add negative gold", [&] { progression.AddGold(-50); }},
      {"spend negative crystals", [&] { progression.SubtractCrystals(-5); }},
      {"add negative crystals", [&] { progression.AddCrystals(-5); }},
      {"add negative keys", [&] { progression.AddKeys(-5); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_EQ(progression.Gold(), 100) << what;
    EXPECT_EQ(progression.Crystals(), 10) << what;
    EXPECT_EQ(progression.Keys(), 1) << what;
  }
  // Each asks for more than there is: 100 - 150 leaves 0 gold, not -50, and the same goes for 10
  // crystals and one key.
  progression.SubtractGold(150);
  progression.SubtractCrystals(15);
  progression.SubtractKeys(2);
  SlotMachineManager::SetEnergy(-3);
  EXPECT_EQ(progression.Gold(), 0);
  EXPECT_EQ(progression.Crystals(), 0);
  EXPECT_EQ(progression.Keys(), 0);
  EXPECT_EQ(SlotMachineManager::Energy(), 0);
  // The save has to hold the zero too, or the next start would bring back another balance.
  EXPECT_EQ(SaveDataManager::GetLong(SaveKeys::kGold), 0);

  // As an older version left them on the device: ignored as unreadable ones are, so that each
  // reads as what is saved, here the default.
  platform::Prefs().SetString(SaveKeys::kGold.name, "-6437450944");
  // Written straight to the preferences under the raw key names, past the checks that
  // SaveDataManager and the setters may make.
  platform::Prefs().SetInt(SaveKeys::kCrystals.name, -2'147'463'648);
  platform::Prefs().SetInt(SaveKeys::kKeys.name, -1);
  platform::Prefs().SetInt(SaveKeys::kCurrentEnergy.name, -2'147'483'628);
  StartGame();
  EXPECT_EQ(Progression().Gold(), 0);
  EXPECT_EQ(Progression().Crystals(), 0);
  EXPECT_EQ(Progression().Keys(), 0);
  // Energy tells the two outcomes apart: its default is 20, so a value merely raised to zero would
  // fail here.
  EXPECT_EQ(SlotMachineManager::Energy(), 20);
}

}  // namespace
}  // namespace gb
