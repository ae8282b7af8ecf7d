#include "game/slots/slot_machine_manager.h"
#include "game/timers/auto_shredd_controller.h"
#include "game/timers/floating_gift_manager.h"
#include "game/timers/free_unlock_controller.h"
#include "game/timers/idle_manager.h"
#include "game/timers/saved_moment.h"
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

/// Changes of the clock, in play or each at a restart, with a second and a half of play after each.
struct ClockPath {
  const char* name;
  std::vector<TimeSpan> shifts;
  /// The wall clock goes ahead of real time, which across a restart is time away.
  bool goesAhead = false;
};

const ClockPath kPaths[] = {
    {"an hour back and right again", {Minutes(-60), Minutes(60)}},
    {"a day back and right again", {Days(-1), Days(1)}},
    {"40 days back and right again", {Days(-40), Days(40)}},
    {"a year back", {Days(-365)}},
    {"back and forth", {Days(-40), Days(40), Minutes(-60), Minutes(60), Days(-1), Days(1)}},
    {"a day forward", {Days(1)}, true},
    {"a day forward and back", {Days(1), Days(-1)}, true},
};

/// A timer counted from the wall clock.
struct WallTimer {
  const char* name;
  std::string_view key;
  TimeSpan fullLength;
  std::function<void()> start;
  std::function<TimeSpan()> left;
};

const WallTimer kWallTimers[] = {
    {"free item", SaveKeys::kTimeToFreeUnlockEnd, TimeSpan::FromHours(24),
     [] { FreeUnlockController::Instance().UnlockFreeItem(); },
     [] { return FreeUnlockController::Instance().TimeToNextFreeItemLeft(); }},
    {"slot refill", SaveKeys::kTimeToNextEnergy, Minutes(60),
     [] { Slots::SlotMachineManager::SetEnergy(0); },
     [] { return Slots::SlotMachineManager::Instance().TimeToNextEnergyLeft(); }},
    {"more-spin videos", SaveKeys::kTimeToAdsRefill, Minutes(240), [] {},
     [] { return Slots::SlotMachineManager::Instance().TimeToNextAdsLeft(); }},
    {"gold bonus", SaveKeys::kTimeToBonusEnd, TimeSpan::FromSeconds(60),
     [] { ProgressionManager::Instance().ActivateBonus(); },
     [] { return ProgressionManager::Instance().BonusTimeLeft(); }},
    {"gold bonus and two videos", SaveKeys::kTimeToBonusEnd, TimeSpan::FromSeconds(110),
     [] {
       ProgressionManager::Instance().ActivateBonus();
       ProgressionManager::Instance().IncreaseBonusTime(30);
       ProgressionManager::Instance().IncreaseBonusTime(20);
     },
     [] { return ProgressionManager::Instance().BonusTimeLeft(); }},
};

/// Starts each timer afresh, lets a third of it go by, and takes it along each path.
TEST_F(TimersTest, NoClockPathEndsATimerSoonerThanRealTimeOrShowsMoreThanItsLength) {
  using Slots::SlotMachineManager;
  constexpr TimeSpan kPlay = TimeSpan::FromSeconds(1.5);
  constexpr TimeSpan kLeeway = TimeSpan::FromSeconds(1.1);
  SkipTutorial();
  for (const WallTimer& timer : kWallTimers) {
    for (const ClockPath& path : kPaths) {
      for (const bool restart : {false, true}) {
        const std::string name =
            fmt::format("{}, {}{}", timer.name, path.name, restart ? ", restarted" : "");
        // Each path starts afresh: the latest moment that an earlier path saw would count.
        for (const std::string_view key :
             {SaveKeys::kTimeToFreeUnlockEnd, SaveKeys::kTimeToNextEnergy,
              SaveKeys::kTimeToAdsRefill, SaveKeys::kTimeToBonusEnd, SaveKeys::kLastTime}) {
          SaveDataManager::SetString(key, "");
        }
        StartGame();
        timer.start();
        const std::string deadline = SaveDataManager::GetString(timer.key);
        const int energy = SlotMachineManager::Energy();
        const TimeSpan third{timer.fullLength.ticks / 3};
        PauseFor(third);
        TimeSpan realLeft = timer.fullLength - third;
        TimeSpan wall;
        for (const TimeSpan shift : path.shifts) {
          wall = wall + shift;
          if (restart) {
            RestartAfter(shift);
          } else {
            Clock::ShiftWallClock(shift);
          }
          RunFor(kPlay.TotalSeconds());
          realLeft = realLeft - kPlay;
          EXPECT_LE(timer.left(), timer.fullLength) << name;
          if (!restart || !path.goesAhead) {
            EXPECT_GE(timer.left(), realLeft - kLeeway) << name;
          }
        }
        if (!restart || (wall == TimeSpan{} && !path.goesAhead)) {
          EXPECT_NEAR(timer.left().TotalSeconds(), realLeft.TotalSeconds(), kLeeway.TotalSeconds())
              << name;
          EXPECT_EQ(SaveDataManager::GetString(timer.key), deadline) << name;
          if (timer.key == SaveKeys::kTimeToNextEnergy) {
            EXPECT_EQ(SlotMachineManager::Energy(), energy) << name;
          }
        }
        Clock::ShiftWallClock(TimeSpan{} - wall);
      }
    }
  }
}

/// Sets each timer while the clock is 40 days behind what was seen, and puts the clock right.
TEST_F(TimersTest, ATimerSetOnAClockSetBackEndsNoSoonerOnceTheClockIsRight) {
  constexpr TimeSpan kBack = Days(-40);
  constexpr TimeSpan kLeeway = TimeSpan::FromSeconds(1.1);
  SkipTutorial();
  for (const WallTimer& timer : kWallTimers) {
    for (const bool restart : {false, true}) {
      const std::string name = fmt::format("{}{}", timer.name, restart ? ", restarted" : "");
      const auto forgetTimers = [] {
        for (const std::string_view key :
             {SaveKeys::kTimeToFreeUnlockEnd, SaveKeys::kTimeToNextEnergy,
              SaveKeys::kTimeToAdsRefill, SaveKeys::kTimeToBonusEnd}) {
          SaveDataManager::SetString(key, "");
        }
      };
      forgetTimers();
      StartGame();
      RunFor(1);
      if (restart) {
        world.Quit();
        world.UnloadScene();
        forgetTimers();
      }
      Clock::ShiftWallClock(kBack);
      if (restart) {
        StartGame();
      }
      timer.start();
      const int energy = Slots::SlotMachineManager::Energy();
      const TimeSpan third{timer.fullLength.ticks / 3};
      PauseFor(third);
      if (restart) {
        RestartAfter(TimeSpan{} - kBack);
      } else {
        Clock::ShiftWallClock(TimeSpan{} - kBack);
      }
      RunFor(1);
      EXPECT_LE(timer.left(), timer.fullLength) << name;
      EXPECT_GE(timer.left(), timer.fullLength - third - TimeSpan::FromSeconds(1) - kLeeway)
          << name;
      if (timer.key == SaveKeys::kTimeToNextEnergy) {
        EXPECT_EQ(Slots::SlotMachineManager::Energy(), energy) << name;
      }
    }
  }
}

TEST_F(TimersTest, ABonusKeepsWhatVideosAddedAcrossARestart) {
  StartGame();
  Progression().ActivateBonus();
  Progression().IncreaseBonusTime(30);
  RunFor(10);
  RestartAfter(TimeSpan::FromSeconds(10));
  EXPECT_NEAR(Progression().BonusTimeLeft().TotalSeconds(), 70, 0.1);
  RunFor(68);
  EXPECT_EQ(Progression().GoldBonusMultiplier(), 3);
  RunFor(2);
  EXPECT_EQ(Progression().GoldBonusMultiplier(), 1);

  // A bonus saved before its length was had no more left than when the game was last seen.
  for (const TimeSpan shift : {TimeSpan{}, Days(-40)}) {
    world.Quit();
    world.UnloadScene();
    SaveDataManager::SetInt(SaveKeys::kBonusLength, 0);
    SaveMoment(SaveKeys::kTimeToBonusEnd, Clock::UtcNow() + TimeSpan::FromSeconds(100));
    SaveMoment(SaveKeys::kLastTime, Clock::UtcNow());
    Clock::ShiftWallClock(shift);
    StartGame();
    EXPECT_NEAR(Progression().BonusTimeLeft().TotalSeconds(), 100, 0.1);
    Clock::ShiftWallClock(TimeSpan{} - shift);
  }
}

// A timer that ran out while the clock was back does not come back at a restart on that clock.
TEST_F(TimersTest, ATimerThatRanOutOnAClockSetBackStaysOut) {
  StartGame();
  Progression().ActivateBonus();
  FreeUnlockController::Instance().UnlockFreeItem();
  RestartAfter(Days(-40));
  RunFor(61);
  PauseFor(TimeSpan::FromHours(24));
  RunFor(1);
  EXPECT_EQ(Progression().GoldBonusMultiplier(), 1);
  EXPECT_TRUE(FreeUnlockController::Instance().FreeItemIsAvailable());
  RestartAfter(Minutes(1));
  EXPECT_EQ(Progression().GoldBonusMultiplier(), 1);
  EXPECT_TRUE(FreeUnlockController::Instance().FreeItemIsAvailable());
}

TEST_F(TimersTest, TimersOfPlayTimeDoNotMindTheClock) {
  SkipTutorial();
  for (const ClockPath& path : kPaths) {
    for (const bool restart : {false, true}) {
      screens.gifts = 0;
      platform::Prefs().SetInt(DeviceKeys::kAutoShredTimeLeft, 0);
      StartGame();
      AutoShreddController::Instance().OnVideoSuccess();
      for (const TimeSpan shift : path.shifts) {
        if (restart) {
          RestartAfter(shift);
        } else {
          Clock::ShiftWallClock(shift);
        }
      }
      RunFor(10.5);
      EXPECT_EQ(AutoShreddController::AutoShredTimeLeft(), 50) << path.name;
      RunFor(30);
      EXPECT_EQ(screens.gifts, 1) << path.name;
    }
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
    SaveDataManager::SetInt(SaveKeys::kOwedWelcomeBackGold, 0);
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
