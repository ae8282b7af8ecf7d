#include "game/timers/auto_shredd_controller.h"
#include "game/timers/floating_gift_manager.h"
#include "game/timers/free_unlock_controller.h"
#include "game/timers/idle_manager.h"
#include "rules_fixture.h"

namespace gb {
namespace {

using TimersTest = RulesTest;

TEST_F(TimersTest, AnAbsenceOfFiveMinutesEarnsGoldUpToTwelveHours) {
  SetRemote("_GAME_DATA_JSON", R"({"objectsList": [{"id": 0, "gold": 100, "hp": 1}]})");
  StartWithAds();
  PauseFor(Minutes(4));
  EXPECT_THAT(screens.popups, IsEmpty());
  PauseFor(Minutes(60));
  EXPECT_THAT(screens.popups, ElementsAre(PopupId::WelcomeBack));
  EXPECT_EQ(IdleManager::Instance().LastBaseVcValue(), 540);

  RestartAfter(TimeSpan::FromDays(1));
  RunFor(3);
  EXPECT_EQ(screens.popups.size(), 2);
  EXPECT_EQ(IdleManager::Instance().LastBaseVcValue(), 6480);
}

TEST_F(TimersTest, NotTouchingTheGameCountsAsAnAbsence) {
  StartWithAds();
  RunFor(61);
  Clock::ShiftWallClock(Minutes(10));
  Input::Current().Submit(KeyPress{Key::Enter});
  Step();
  EXPECT_EQ(IdleManager::Instance().LastOfflineTime().Minutes(), 10);
}

TEST_F(TimersTest, APauseSchedulesTheTwoRemindersAndAResumeClearsThem) {
  StartGame();
  ForgetCalls();
  world.SetPaused(true);
  EXPECT_THAT(Calls("notifications", "schedule", "deliveryTime"),
              ElementsAre("2030-01-01T10:05:00Z", "2030-01-01T22:00:00Z"));
  ForgetCalls();
  world.SetPaused(false);
  EXPECT_EQ(Calls("notifications", "cancelAll").size(), 1);
}

TEST_F(TimersTest, TheFreeUnlockComesAfterFiveMinutesAndThenDaily) {
  int announcements = 0;
  const Connection connection =
      FreeUnlockController::OnFreeItemReady.Connect([&] { ++announcements; });
  StartGame();
  RestartAfter(Minutes(4.9));
  EXPECT_FALSE(FreeUnlockController::Instance().FreeItemIsAvailable());
  RunFor(10);
  EXPECT_EQ(announcements, 1);

  FreeUnlockController::Instance().UnlockFreeItem();
  EXPECT_EQ(Progression().LastUnlockedItem()->Id(), 4);
  PauseFor(TimeSpan::FromHours(23));
  EXPECT_EQ(FreeUnlockController::Instance().TimeToNextFreeItemLeft(), Minutes(60));
}

TEST_F(TimersTest, TheGiftWaitsForTheTutorialAndForAMatch) {
  StartGame();
  RunFor(41);
  EXPECT_EQ(screens.gifts, 0);

  SkipTutorial();
  StartGame();
  Game().SetCurrentGameMode(GameMode::Challenge);
  RunFor(41);
  EXPECT_EQ(screens.gifts, 0);
  Game().SetCurrentGameMode(GameMode::Standard);
  RunFor(2.1);
  EXPECT_EQ(screens.gifts, 1);

  std::vector<int> multipliers;
  for (int declined = 0; declined < 6; ++declined) {
    multipliers.push_back(FloatingGiftManager::GetCurrentGifMultiplier());
    FloatingGiftManager::Instance().OnMissOutGift();
  }
  EXPECT_THAT(multipliers, ElementsAre(1, 1, 2, 3, 4, 2));
  RunFor(109);
  EXPECT_EQ(screens.gifts, 1);
  RunFor(21);
  EXPECT_EQ(screens.gifts, 2);
}

TEST_F(TimersTest, AutoShredRunsDownOnlyInPlay) {
  SetRemote("autoShredTimeForVideo", "2");
  StartGame();
  AutoShreddController::Instance().OnVideoSuccess();
  AutoShreddController::Instance().OnVideoSuccess();
  RunFor(1.5);
  RestartAfter(Minutes(60));
  RunFor(2.5);
  EXPECT_TRUE(GameManager::IsAutoShredActive());
  RunFor(1);
  EXPECT_FALSE(GameManager::IsAutoShredActive());
}

TEST_F(TimersTest, TheAutoShredBarHasAMarkForEachVideo) {
  EXPECT_THAT(AutoShreddController::GetBarIntervals(), ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
  SetRemote("autoShredTimeForVideo", "0");
  EXPECT_THAT(AutoShreddController::GetBarIntervals(), IsEmpty());
}

}  // namespace
}  // namespace gb
