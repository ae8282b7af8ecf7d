#include "game/slots/slot_machine_manager.h"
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

constexpr TimeSpan Days(double days) {
  return TimeSpan::FromDays(days);
}

/// The clock going back, forward, or back and then forward again: in play, or between two runs.
struct ClockJump {
  const char* name;
  std::vector<TimeSpan> shifts;
};

const ClockJump kJumps[] = {
    {"40 days back", {Days(-40)}},
    {"a year back", {Days(-365)}},
    {"40 days forward", {Days(40)}},
    {"back and forth", {Days(-40), Days(40)}},
};

TEST_F(TimersTest, AClockJumpLeavesNoTimerLongerThanItsWholeLength) {
  using Slots::SlotMachineManager;
  struct Timer {
    const char* name;
    TimeSpan fullLength;
    std::function<void()> start;
    std::function<TimeSpan()> left;
  };
  const Timer timers[] = {
      {"free item", TimeSpan::FromHours(24),
       [] { FreeUnlockController::Instance().UnlockFreeItem(); },
       [] { return FreeUnlockController::Instance().TimeToNextFreeItemLeft(); }},
      {"slot refill", Minutes(60), [] { SlotMachineManager::SetEnergy(0); },
       [] { return SlotMachineManager::Instance().TimeToNextEnergyLeft(); }},
      {"more-spin videos", Minutes(240), [] {},
       [] { return SlotMachineManager::Instance().TimeToNextAdsLeft(); }},
      {"gold bonus", TimeSpan::FromSeconds(60), [] { Progression().ActivateBonus(); },
       [] { return Progression().BonusTimeLeft(); }},
  };
  for (const Timer& timer : timers) {
    for (const ClockJump& jump : kJumps) {
      for (const bool restart : {false, true}) {
        StartGame();
        timer.start();
        RunFor(1.5);
        for (const TimeSpan shift : jump.shifts) {
          if (restart) {
            RestartAfter(shift);
          } else {
            Clock::ShiftWallClock(shift);
          }
          RunFor(1.5);
          EXPECT_LE(timer.left(), timer.fullLength)
              << timer.name << ", " << jump.name << (restart ? ", restarted" : "");
        }
      }
    }
  }
  // A one-minute bonus started before the clock went a year back pays for a minute.
  StartGame();
  Progression().ActivateBonus();
  Clock::ShiftWallClock(Days(-365));
  RunFor(61);
  EXPECT_EQ(Progression().GoldBonusMultiplier(), 1);
}

TEST_F(TimersTest, TimersOfPlayTimeDoNotMindTheClock) {
  SkipTutorial();
  for (const ClockJump& jump : kJumps) {
    screens.gifts = 0;
    StartGame();
    AutoShreddController::Instance().OnVideoSuccess();
    const int autoShred = AutoShreddController::AutoShredTimeLeft();
    for (const TimeSpan shift : jump.shifts) {
      Clock::ShiftWallClock(shift);
    }
    RunFor(10.5);
    EXPECT_EQ(AutoShreddController::AutoShredTimeLeft(), autoShred - 10) << jump.name;
    RunFor(30);
    EXPECT_EQ(screens.gifts, 1) << jump.name;
  }
}

TEST_F(TimersTest, TimeAwayCountsFromTheLatestTimeSeen) {
  SetRemote("_GAME_DATA_JSON", R"({"objectsList": [{"id": 0, "gold": 100, "hp": 1}]})");
  struct Case {
    const char* name;
    std::vector<TimeSpan> absences;
    /// The minutes of the last absence, and what it paid.
    int minutesAway;
    int gold;
  };
  const Case cases[] = {
      {"ten minutes", {Minutes(10)}, 10, 90},
      {"forward", {Days(40)}, 40 * 24 * 60, 6480},
      {"back", {Days(-40)}, 0, 0},
      {"back, then forward", {Days(-40), Days(40) + Minutes(10)}, 10, 90},
  };
  for (const Case& c : cases) {
    SaveDataManager::SetString(SaveKeys::kLastTime, "");
    StartWithAds();
    for (const TimeSpan absence : c.absences) {
      screens.popups.clear();
      RestartAfter(absence);
      RunFor(1);
    }
    const IdleManager& idle = IdleManager::Instance();
    EXPECT_EQ(Truncate<int>(idle.LastOfflineTime().TotalMinutes()), c.minutesAway) << c.name;
    EXPECT_EQ(idle.LastBaseVcValue(), c.gold) << c.name;
    EXPECT_EQ(screens.popups.size(), c.gold > 0 ? 1 : 0) << c.name;
  }
  // Two minutes of play, the clock 40 days back, and a return ten minutes after the play.
  Clock::ShiftWallClock(Minutes(2));
  Step();
  Clock::ShiftWallClock(Days(-40));
  Step();
  RestartAfter(Days(40) + Minutes(10));
  RunFor(1);
  EXPECT_EQ(Truncate<int>(IdleManager::Instance().LastOfflineTime().TotalMinutes()), 10);
}

}  // namespace
}  // namespace gb
