/*
 * Runs the catalogue's rules through a started game: which objects are queued and how often, when
 * a diamond or a key may come, and which table, packaged or remote, supplies the prices. Saved
 * unlocks and most remote values are set before the game starts, because the catalogue is built
 * from them then. The last tests need no game and check the list and number formats directly.
 */
#include <algorithm>

#include "game/catalogue/game_extensions.h"
#include "game/progression/kilo_format.h"
#include "game/remote/remote_parameters.h"
#include "rules_fixture.h"

namespace gb {
namespace {

using CatalogueTest = RulesTest;

// Takes a closed range, so 4 to 5 marks two objects. It writes to the save and not to a running
// game, so it has to come before StartGame.
void UnlockInSave(int firstId, int lastId) {
  for (int id = firstId; id <= lastId; ++id) {
    SaveDataManager::SetBool(SaveKeys::UnlockedItem(id), true);
  }
}

// Six objects, the four free ones and the two from the save, share the queue evenly. The seventh
// tips it towards the later ones.
TEST_F(CatalogueTest, LaterObjectsAreQueuedMoreOftenOnceThereAreSeven) {
  UnlockInSave(4, 5);
  StartGame();
  const std::vector<int>& even = Catalogue().QueueElementsToSpawn();
  EXPECT_EQ(even.size(), 30);
  EXPECT_NE(even.front(), kBrick);
  // With no equal neighbours adjacent_find gives the end, index 30, which passes too. Otherwise
  // the first pair may start at index 21 at the earliest.
  EXPECT_GT(std::ranges::adjacent_find(even) - even.begin(), 20);

  Progression().UnlockElement(6, false, true);
  std::vector<int> copies(7);
  for (const int id : Catalogue().QueueElementsToSpawn()) {
    // An id above 6 makes at() throw, so a locked or special object in the queue fails the test.
    ++copies.at(id);
  }
  // The copies of ids 0 to 6 add up to 21 entries, and the newly unlocked 6 has the most.
  EXPECT_THAT(copies, ElementsAre(1, 1, 2, 3, 4, 4, 5 + 1));
  EXPECT_EQ(Waiting().ShreddableObjectId(), 6);
}

// A chance of 1 still does not bring a diamond at once: after six shredded objects an ordinary one
// is waiting, after the seventh the diamond.
TEST_F(CatalogueTest, SpecialObjectsKeepTheirDistance) {
  SetRemote("_GAME_DIAMOND_CHANCE", "1");
  SetRemote("_GAME_KEYS_MINIGAME_AVAILABLE", "false");
  StartWithAds();
  ShredAtOnce(6);
  EXPECT_GE(Waiting().ShreddableObjectId(), 0);
  ShredAtOnce();
  EXPECT_EQ(Waiting().ShreddableObjectId(), ProjectConstants::diamondId);
  EXPECT_EQ(SaveDataManager::GetFloat(SaveKeys::kChanceToSpawnGoldModifier), 0);
  EXPECT_EQ(screens.nextValue, "1250");

  SetRemote("_GAME_KEYS_MINIGAME_AVAILABLE", "true");
  SetRemote("_GAME_KEY_CHANCE", "1");
  // Taken before the two special objects are shredded, to show that they pay with a popup and a
  // key and add no gold.
  const std::int64_t gold = Progression().Gold();
  ShredAtOnce(2);
  EXPECT_THAT(screens.popups, ElementsAre(PopupId::DiamondReward));
  EXPECT_EQ(Progression().Keys(), 1);
  EXPECT_EQ(Progression().Gold(), gold);
}

TEST_F(CatalogueTest, AHighDiamondChanceFromTheStartBringsTheFirstDiamondSooner) {
  SetRemote("_GAME_FIRST_INTERSTITIAL_AND_HIGH_CHANCE_TO_DIAMOND_AVAILABLE_FROM_START", "true");
  SetRemote("_GAME_DIAMOND_CHANCE", "1");
  SetRemote("_GAME_KEYS_MINIGAME_AVAILABLE", "false");
  StartWithAds();
  EXPECT_GE(SaveDataManager::GetFloat(SaveKeys::kChanceToSpawnGoldModifier), 0.4f);
  int shredded = 0;
  // The bound ends the loop if no diamond ever comes; shredded is then 7 and the last expectation
  // fails.
  while (Waiting().ShreddableObjectId() != ProjectConstants::diamondId && shredded < 7) {
    ShredAtOnce();
    ++shredded;
  }
  // Without the remote value the first diamond waits for the seventh object.
  EXPECT_LT(shredded, 7);
}

TEST_F(CatalogueTest, ARemoteCatalogueReplacesThePackagedOne) {
  SetRemote("_GAME_DATA_JSON", R"({"objectsList": [{"id": 0, "gold": 123, "hp": 1, "price": 0},
      {"id": 9, "gold": 1, "hp": 1, "price": 7}, {"id": 555, "price": 0}]})");
  StartGame();
  // The average is the gold of object 0 alone: the row with id 555 also costs nothing, yet does
  // not count.
  EXPECT_EQ(Catalogue().AvgQueueValue(), 123);
  EXPECT_EQ(Catalogue().CalculateDiamondValue(false), 600);
  EXPECT_EQ(Catalogue().CalculateDiamondValue(true), 3050);
  EXPECT_EQ(Progression().NextItemToUnlock()->Id(), 9);
}

// The world is built by hand here, since the price has to be looked at between Init and the
// arrival of the remote values: 300 at first, 600 a second later.
TEST_F(CatalogueTest, PricesAreReadAgainWhenTheRemoteValuesComeLate) {
  StandInFor<platform::RemoteConfigSdk, standins::RemoteConfigStandIn>().Serve(
      "_GAME_IS_CHEAPER_JSON", "false");
  // The scene is put together while inactive and switched on as a whole.
  Node& scene = world.Root().AddInactiveChild("scene");
  BuildGameWorld(scene);
  scene.SetActive(true);
  Game().Init();
  EXPECT_EQ(Progression().NextItemToUnlock()->unlockPrice, 300);
  RunFor(1);
  EXPECT_EQ(Progression().NextItemToUnlock()->unlockPrice, 600);
}

// Each round spoils both tables in a different way: broken JSON or a wrong outer type, no known
// free object or a level given twice, an id that is no number or levels that do not start at 0.
// Four free objects and 101 prices show that the packaged tables are in use.
TEST_F(CatalogueTest, UnusableRemoteTablesGiveWayToThePackagedOnes) {
  const LogCapture log;
  const std::pair<const char*, const char*> tables[] = {
      {"{", "[1]"},
      {R"({"objectsList": [{"id": 0, "price": 5}, {"id": 555, "price": 0}]})",
       R"({"upgradesList": [{"level": 0, "price": 1}, {"level": 0, "price": 2}]})"},
      {R"({"objectsList": [{"id": "x"}]})", R"({"upgradesList": [{"level": 4, "price": 1}]})"},
  };
  for (const auto& [objects, upgrades] : tables) {
    SetRemote("_GAME_DATA_JSON", objects);
    SetRemote("_GAME_UPGRADES_DATA_JSON", upgrades);
    StartGame();
    EXPECT_THAT(Progression().UnlockedElements(), ElementsAre(0, 1, 2, 3)) << objects;
    EXPECT_EQ(Game().UpgradesPrices().size(), 101) << upgrades;
  }
}

// Object 0 is the only free one, so the second table's price of 5 for it is passed over, while the
// price of 7 for object 10000 from the same table is taken.
TEST_F(CatalogueTest, TheSpecialShopsListCannotTakeTheLastFreeObjectAway) {
  SetRemote("_GAME_DATA_JSON", R"({"objectsList": [{"id": 0, "hp": 2, "price": 0}]})");
  SetRemote("_GAME_DATA_SLOTS_JSON",
            R"({"objectsList": [{"id": 0, "price": 5}, {"id": 10000, "price": 7}]})");
  StartGame();
  EXPECT_THAT(Progression().UnlockedElements(), ElementsAre(0));
  EXPECT_EQ(Catalogue().GetElementData(10000)->unlockPrice, 7);
}

// The type of the default decides how the text is read. Spaces around a value and the case of a
// flag do not matter.
TEST_F(CatalogueTest, RemoteValuesThatDoNotParseGiveTheDefault) {
  using RemoteParameters::GetParameter;
  SetRemote("number", " 30 ");
  SetRemote("flag", " TRUE ");
  SetRemote("share", "0.05");
  EXPECT_EQ(GetParameter("number", 1, Ranges::kAny), 30);
  EXPECT_TRUE(GetParameter("number", true));
  EXPECT_TRUE(GetParameter("flag", false));
  // Read as a whole number, 0.05 is refused and gives the default 1; it is not cut down to 0.
  EXPECT_EQ(GetParameter("share", 1, Ranges::kAny), 1);
  EXPECT_EQ(GetParameter("share", 1.0f, Ranges::kAny), 0.05f);
  EXPECT_EQ(GetParameter("missing", "text"), "text");
}

TEST(GameExtensionsTest, ListsReadBackAndDamageGivesNone) {
  using namespace GameExtensions;
  // The last value is the float next above 0.45f. Written with only six digits it would read back
  // as 0.45f and the lists would differ.
  const std::vector<float> modifiers = {1, 0.3f, 0.45000002f};
  EXPECT_EQ(CommaStringToFloatList(ToCommaString(modifiers)), modifiers);
  EXPECT_THAT(CommaStringToIntList("1;2,3"), ElementsAre(1, 2, 3));
  EXPECT_THAT(CommaStringToIntList(""), IsEmpty());
  // One bad entry empties the whole list; the 1 before it is not kept.
  EXPECT_THAT(CommaStringToIntList("1,x"), IsEmpty());
}

// The unit is chosen before rounding, so 999,999 becomes 1000k and not 1m. Thousands keep two
// decimals below 100k and one above: 12.345 gives 12.35k, 123.456 gives 123.5k. Zeros at the end
// are dropped, and a negative amount is written in full.
TEST(KiloFormatTest, ShortensEachRange) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {-20'000, "-20000"},
      {9'999, "9999"},
      {10'000, "10k"},
      {12'345, "12.35k"},
      {123'456, "123.5k"},
      {999'999, "1000k"},
      {1'500'000, "1.5m"},
      {250'000'000, "250m"},
      {5'000'000'000, "5000m"},
      {9'999'999'999, "10000m"},
      {10'000'000'000, "10 B"},
      {12'340'000'000, "12.3 B"},
      {1'234'567'890'123, "1,235 B"},
  };
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(KiloFormat(amount), text);
  }
}

// The first separator is the decimal one, the second groups thousands. A separator is a string, so
// it may take several bytes, as U+202F does.
TEST(KiloFormatTest, WritesTheSeparatorsOfTheCulture) {
  const NumberSeparators german{",", "."};
  EXPECT_EQ(KiloFormat(12'345, german), "12,35k");
  EXPECT_EQ(KiloFormat(123'456, german), "123,5k");
  EXPECT_EQ(KiloFormat(1'234'567'890'123, german), "1.235 B");
  EXPECT_EQ(KiloFormat(1'234'567'890'123, {",", "\u202F"}), "1\u202F235 B");
  SetDisplaySeparators(german);
  EXPECT_EQ(KiloFormat(1'500'000), "1,5m");
  // The display separators outlast the call, so they are put back, or later tests in this process
  // would read commas.
  SetDisplaySeparators({});
  EXPECT_EQ(KiloFormat(1'500'000), "1.5m");
}

}  // namespace
}  // namespace gb
