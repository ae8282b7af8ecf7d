/*
 * Follows a player's progress: gold and its bonuses, levels, unlocks with the tutorial and the
 * rate prompt, play time and the reported milestones. Many tests restart the game part way, to
 * tell what is saved from what is only held in memory. Popups and screen calls are read from the
 * fixture's recording screens, events from the calls made to the analytics SDK.
 */
#include "game/sdk/analytics.h"
#include "rules_fixture.h"

namespace gb {
namespace {

using ProgressionTest = RulesTest;
using testing::Contains;

// Ten upgrades at the default 0.02001 each add about 20 percent, and fractions are dropped: 100
// becomes 120, while 1 becomes 1.2 and stays 1.
TEST_F(ProgressionTest, GoldGetsTheUpgradesShareAndOldSavesCarryOver) {
  SaveDataManager::SetLong(SaveKeys::kLegacyGold, 500);
  SaveDataManager::SetInt(SaveKeys::kUpgradeGold, 10);
  StartGame();
  // The old balance is moved, not copied: its key is emptied, so the restart below still finds
  // 621.
  EXPECT_EQ(SaveDataManager::GetLong(SaveKeys::kLegacyGold), 0);
  Progression().AddGold(100);
  Progression().AddGold(1);
  EXPECT_EQ(Progression().Gold(), 500 + 120 + 1);

  Spawn(kMug);
  EXPECT_EQ(screens.nextValue, "60");
  Progression().SetKeys(5);
  RestartAfter({});
  EXPECT_EQ(Progression().Gold(), 621);
  // Five keys were set, but only three are there after the restart.
  EXPECT_EQ(Progression().Keys(), 3);
}

// Starts at level 6, the last that needs 50 objects here. Level 7 needs 55, and its count begins
// again at zero, so 11 more make 11/55.
TEST_F(ProgressionTest, FiftyObjectsMakeALevelUntilTheRuleAsksForMore) {
  SaveDataManager::SetInt(SaveKeys::kLevel, 6);
  StartGame();
  ShredAtOnce(49);
  EXPECT_THAT(screens.popups, IsEmpty());
  ShredAtOnce();
  EXPECT_THAT(screens.popups, ElementsAre(PopupId::LevelUp));
  EXPECT_EQ(Progression().Level(), 7);
  ShredAtOnce(11);
  EXPECT_FLOAT_EQ(Progression().GetLevelProgress(), 11.0f / 55);
}

TEST_F(ProgressionTest, AChallengeCountsPointsInsteadOfGold) {
  StartGame();
  Game().SetCurrentGameMode(GameMode::Challenge);
  ShredAtOnce(3);
  EXPECT_EQ(screens.challengePoints, 3);
  EXPECT_EQ(Progression().Gold(), 0);
  EXPECT_EQ(Progression().ShreddedItemsCurrentLevel(), 0);
}

TEST_F(ProgressionTest, UnlockingMovesTheOffersOnAndEndsTheTutorial) {
  StartGame();
  EXPECT_EQ(Progression().NextItemToUnlock()->Id(), 4);
  EXPECT_EQ(Progression().EpicItemToUnlock()->Id(), 6);

  // Enough gold for the offered object starts tutorial step 1, which blocks dragging until its
  // elements are taken away.
  Progression().SetGold(300);
  Progression().CheckIfCanAffordShopItems(false);
  EXPECT_EQ(TutorialManager::Instance().GetCurrenteStepID(), 1);
  EXPECT_FALSE(GameManager::IsDragElementsEnabled());
  TutorialManager::Instance().DisableLastElements(true);
  EXPECT_TRUE(GameManager::IsDragElementsEnabled());

  // Clears the calls made so far, so that the exact list of events below holds only those of this
  // unlock.
  ForgetCalls();
  Progression().UnlockElement(4, true, false);
  EXPECT_THAT(Events(), ElementsAre("items_count001", "unlocked_item_id_004"));
  EXPECT_THAT(screens.popups, ElementsAre(PopupId::UnlockedItem));
  EXPECT_EQ(Progression().NextItemToUnlock()->Id(), 5);
  EXPECT_EQ(Progression().EpicItemToUnlock()->Id(), 6) << "the next one counts now";

  Progression().UnlockElement(79, false, true);
  // After 79 there is no next object, though 5 is still locked; the epic offer stays at 6.
  EXPECT_FALSE(Progression().NextItemToUnlock());
  ASSERT_TRUE(Progression().EpicItemToUnlock());
  EXPECT_EQ(Progression().EpicItemToUnlock()->Id(), 6);
  RestartAfter({});
  EXPECT_TRUE(TutorialManager::IsUnlockTutorialFinished());
  EXPECT_THAT(Progression().UnlockedElements(), ElementsAre(0, 1, 2, 3, 4, 79));
}

// Each entry is the running total after one unlock. The first prompt comes with id 7, the fourth
// unlocked, and the second with id 10, three later.
TEST_F(ProgressionTest, TheRatePromptComesAtTheFourthUnlockAndThenEveryThird) {
  StartGame();
  std::vector<std::size_t> prompts;
  for (int id = 4; id < 11; ++id) {
    Progression().UnlockElement(id, false, false);
    prompts.push_back(Calls("appReview", "requestReview").size());
  }
  EXPECT_THAT(prompts, ElementsAre(0, 0, 0, 1, 1, 1, 2));
}

// The bonus lasts 60 seconds by default and gets 30 more. With the game closed for 80 of these 90,
// ten are left: it is still active after 8 and over after 11. Meanwhile the mug pays three times
// its 50.
TEST_F(ProgressionTest, TheGoldBonusRunsByTheWallClock) {
  StartGame();
  Progression().ActivateBonus();
  Progression().IncreaseBonusTime(30);
  RestartAfter(TimeSpan::FromSeconds(80));
  Spawn(kMug);
  ShredAtOnce();
  EXPECT_EQ(Progression().Gold(), 150);

  int ends = 0;
  const Connection connection = ProgressionManager::OnBonusFinish.Connect([&] { ++ends; });
  RunFor(8);
  EXPECT_TRUE(Progression().GoldBonusActive());
  RunFor(3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Catalogue().GetElementValue(kMug, false, true), 50);
}

// The saved play time lies shortly before the opening, which falls between 11.5 and 22.5 seconds
// of this run.
TEST_F(ProgressionTest, PlayTimeOpensTheSlotMachine) {
  SaveDataManager::SetInt(SaveKeys::kTimeInGame, 238);
  SkipTutorial();
  StartGame();
  RunFor(11.5);
  EXPECT_FALSE(Game().IsActiveSlotMachine());
  RunFor(11);
  EXPECT_TRUE(Game().IsActiveSlotMachine());
  EXPECT_EQ(screens.slotButtonArrivals, 1);
  EXPECT_EQ(TutorialManager::Instance().GetCurrenteStepID(), 11);
  EXPECT_EQ(SaveDataManager::GetInt(SaveKeys::kSlotMachineStep), 0);
}

TEST_F(ProgressionTest, MilestonesAreReportedOnce) {
  StartGame();
  EXPECT_THAT(Events(), testing::IsSupersetOf({"first_spawn", "game_start"}));
  RestartAfter({});
  // The recorded calls reach across the restart, so a second report from the new launch would make
  // two.
  EXPECT_THAT(Events(), Contains("first_spawn").Times(1));

  ForgetCalls();
  Progression().SetGold(1500);
  Progression().SetGold(2000);
  // Upgrade 12 passes the marks 1, 5 and 10 at once and reports all three; 13 passes no new one.
  Analytics::OnUpgradeGold(12);
  Analytics::OnUpgradeGold(13);
  // Each capital letter starts a new word in the event's name, so IDFA comes out as i_d_f_a.
  Analytics::OnPopupView(PopupId::IDFATrackingPermission);
  Analytics::ComebackOnNotificationClick();
  EXPECT_THAT(Events(), ElementsAre("total_gold_1k", "upgrade_gold_1", "upgrade_gold_5",
                                    "upgrade_gold_10", "popup_view_i_d_f_a_tracking_permission",
                                    "come_back_on_notification_click"));
}

TEST_F(ProgressionTest, TheFirstShredIsReportedOnceAlsoWhenTheGameIsKilledRightAfter) {
  StartGame();
  ShredAtOnce();
  // Killed: only what was saved is left.
  Vorlen::Core::Terminate();
  // Storage is reopened before the core is launched again, so the new launch sees only what had
  // reached it. The mark for the first shred must be among that.
  device.Reopen();
  ASSERT_TRUE(RelaunchCore());
  StartGame();
  ShredAtOnce();
  EXPECT_THAT(Events(), Contains("first_shred").Times(1));
}

}  // namespace
}  // namespace gb
