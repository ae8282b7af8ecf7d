/*
 * Checks what the game's timers do when time passes in play, in a pause, while the game is closed
 * or across a restart of the machine, and when the wall clock is set wrong and right again. Simple
 * cases pin down single rules; the larger ones run tables of timers against tables of clock
 * changes. Clock::PassTime stands for real time and Clock::ShiftWallClock moves the wall clock
 * alone, and the difference between them is what the tables exercise. Saved data outlives a
 * restart inside a test, so the loops clear the keys they use and put the clock right before the
 * next round.
 */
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

// An hour away pays 540, which is 9 gold a minute, and a whole day pays 6480, which is 720 minutes
// or twelve hours. The four-minute pause brings no popup and is not added to the hour that
// follows.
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
  // Not all of these 61 idle seconds count towards the absence: with them it would last 11 minutes
  // and 1 second, and the check below expects 10.
  RunFor(61);
  Clock::PassTime(Minutes(10));
  Input::Current().Submit(KeyPress{Key::Enter});
  Step();
  EXPECT_EQ(IdleManager::Instance().LastOfflineTime().Minutes(), 10);
}

TEST_F(TimersTest, APauseSchedulesTheTwoRemindersAndAResumeClearsThem) {
  StartGame();
  // Dropping the calls made while starting leaves just those of the pause to compare.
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
  // The handler refers to a local counter, so the connection is held in a local too and lasts no
  // longer than the test.
  const Connection connection =
      FreeUnlockController::OnFreeItemReady.Connect([&] { ++announcements; });
  StartGame();
  // 4.9 minutes is 4:54, six seconds short of the first countdown, and the ten seconds of play
  // below carry it past five minutes. The single announcement shows that being ready is signalled
  // once and not on every step.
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
  // Time in a challenge does not bring the gift, but a little over two seconds of the standard
  // mode then do, so the wait need not start over.
  Game().SetCurrentGameMode(GameMode::Challenge);
  RunFor(41);
  EXPECT_EQ(screens.gifts, 0);
  Game().SetCurrentGameMode(GameMode::Standard);
  RunFor(2.1);
  EXPECT_EQ(screens.gifts, 1);

  std::vector<int> multipliers;
  for (int declined = 0; declined < 6; ++declined) {
    // The multiplier is read before each refusal. It stays at 1 for two gifts, climbs to 4 and
    // then drops to 2 instead of 1. After the refusals the next gift takes between 109 and 130
    // seconds of play.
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
  // Two videos give 4 seconds, used up in whole seconds of play. The first 1.5 seconds take one,
  // the hour away takes none, and the next 2.5 take two, so one is left for the last RunFor.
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
  // With no time per video there is nothing to divide the bar by, and the list comes back empty
  // instead of holding endless or invalid marks.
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

// Shifts add up along a path, so one that ends right again sums to zero. The last path also sums
// to zero but is marked as going ahead, because a timer may run out at a restart while the clock
// is a day forward.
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

// Entries 0, 1, 3 and 4 are picked by index for kStartedTimers below, so a new timer belongs at
// the end. The videos' timer has an empty start because its countdown is set going by StartGame
// once its key is cleared. The last length is 60 + 30 + 20 seconds.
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
        // The deadline is noted before any time passes. A clock that is merely wrong for a while
        // must leave this saved text as it is, not move it there and back.
        const std::string deadline = SaveDataManager::GetString(timer.key);
        const int energy = SlotMachineManager::Energy();
        // For the plain gold bonus a third is 20 seconds, leaving 40. Even the path of six shifts
        // plays just 9 seconds more, so the timer is still running when it is checked.
        const TimeSpan third{timer.fullLength.ticks / 3};
        PauseFor(third);
        TimeSpan realLeft = timer.fullLength - third;
        // Sum of the shifts so far, used to tell whether the clock has come right and to undo what
        // is left of them at the end.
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
          // Across a restart a clock that went ahead looks like time away, so the timer may
          // rightly end early there and just the upper bound holds.
          if (!restart || !path.goesAhead) {
            EXPECT_GE(timer.left(), realLeft - kLeeway) << name;
          }
        }
        // In play the shifts can be told from real time, so the exact value is due on every path.
        // After restarts it is due just where the clock was never ahead and ends right; a year
        // back, for example, is held to the two bounds alone.
        if (!restart || (wall == TimeSpan{} && !path.goesAhead)) {
          EXPECT_NEAR(timer.left().TotalSeconds(), realLeft.TotalSeconds(), kLeeway.TotalSeconds())
              << name;
          EXPECT_EQ(SaveDataManager::GetString(timer.key), deadline) << name;
          if (timer.key == SaveKeys::kTimeToNextEnergy) {
            EXPECT_EQ(SlotMachineManager::Energy(), energy) << name;
          }
        }
        // Without this the next path would start from a clock that is already wrong, and its own
        // shifts would no longer add up to what its name says.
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
      // Unlike the clearing in the test above, this keeps kLastTime, so the game still knows the
      // later moment it saw and can tell that the clock is behind.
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
        // The keys are cleared after quitting, so nothing saved on the way out can bring the old
        // deadlines back. The new boot then takes away the measure of time that carries on through
        // one run of the machine.
        world.Quit();
        world.UnloadScene();
        forgetTimers();
        Clock::SetBoot(Clock::NewBoot());
      }
      Clock::ShiftWallClock(kBack);
      if (restart) {
        StartGame();
      }
      // The timer is set while the clock is wrong. Putting the clock right adds 40 days to the
      // wall time, and a deadline left on the old clock would be long past.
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
      // For the 60-second bonus the bound is 60 - 20 - 1 - 1.1, or 37.9 seconds, so the jump of 40
      // days may cost no more than the leeway.
      EXPECT_GE(timer.left(), timer.fullLength - third - TimeSpan::FromSeconds(1) - kLeeway)
          << name;
      if (timer.key == SaveKeys::kTimeToNextEnergy) {
        // Those 40 days must not be paid out as refills either.
        EXPECT_EQ(Slots::SlotMachineManager::Energy(), energy) << name;
      }
    }
  }
}

// Ten years of 365 days and two leap days.
constexpr TimeSpan kTenYears = Days(3652);

/// Real time going by, and the clock set, in play, or while the game is closed on one boot of the
/// machine, or across a restart of the machine.
struct Gap {
  enum class Kind { InPlay, Closed, Reboot };
  Kind kind;
  TimeSpan realTime;
  TimeSpan clockShift;
  /// Instead of the shift, the clock set to that moment, or right again.
  std::optional<DateTime> clockTo = std::nullopt;
  bool right = false;
};

// The real time of the gaps in after is all that the timer should lose; the gaps in before merely
// set up the state in which it starts.
struct RealTimePath {
  const char* name;
  /// Before the timer starts, and after.
  std::vector<Gap> before;
  std::vector<Gap> after;
  /// The saved deadline ends as it was set, to the tick.
  bool keepsDeadline = false;
  /// The one timer that the path is for, if not every one.
  std::string_view onlyTimer = {};
  /// The deadline is saved as an older game saved it, without its clock.
  bool olderSave = false;
};

using Kind = Gap::Kind;

// In the second path two real hours pass and the clock then goes back one, so it reads one hour
// later. After the start it gains a minute of real time and an hour of shift: the wall clock moves
// 61 minutes, enough to end a slot refill, while the timer may lose just one minute.
const RealTimePath kRealTimePaths[] = {
    {"time in play, the clock 40 days back, more play",
     {{Kind::InPlay, TimeSpan::FromSeconds(5), {}},
      {Kind::InPlay, {}, Days(-40)},
      {Kind::InPlay, TimeSpan::FromSeconds(3000), {}}},
     {{Kind::InPlay, {}, Days(40)}, {Kind::Closed, Minutes(1), {}}}},
    {"two hours away onto a clock an hour back, right again a minute later",
     {{Kind::Closed, TimeSpan::FromHours(2), TimeSpan::FromHours(-1)}},
     {{Kind::Closed, Minutes(1), TimeSpan::FromHours(1)}}},
    {"ten years ahead once, and right again",
     {{Kind::Closed, {}, kTenYears}},
     {{Kind::Closed, Minutes(3), TimeSpan{} - kTenYears}}},
    {"ten years ahead and back in play",
     {{Kind::InPlay, {}, kTenYears}, {Kind::InPlay, Minutes(1), TimeSpan{} - kTenYears}},
     {{Kind::Closed, Minutes(3), {}}}},
    {"ten years ahead, then right again after a restart of the machine",
     {{Kind::Closed, {}, kTenYears}},
     {{Kind::Reboot, {}, TimeSpan{} - kTenYears}, {Kind::Closed, Minutes(3), {}}}},
    {"a restart of the machine onto a clock a day back, right again a minute later",
     {},
     {{Kind::Reboot, {}, Days(-1)}, {Kind::Closed, Minutes(1), Days(1)}}},
    {"a restart of the machine, with the clock right", {}, {{Kind::Reboot, Minutes(3), {}}}},
    {"ten years ahead on a boot of its own, then right on boots of their own",
     {{Kind::Reboot, {}, kTenYears}},
     {{Kind::Reboot, {}, TimeSpan{} - kTenYears},
      {Kind::Reboot, {}, {}},
      {Kind::Closed, Minutes(3), {}}}},
    {"a restart of the machine onto a clock 40 days back, and another onto the right one",
     {},
     {{Kind::Reboot, {}, Days(-40)}, {Kind::Reboot, Minutes(1), {}, std::nullopt, true}},
     true},
    // Ahead across a restart, nothing tells that the clock is wrong, and a refill may come early
    // while it is; the free item's day is left to check.
    {"a restart of the machine onto a clock an hour ahead, right 20 minutes later",
     {},
     {{Kind::Reboot, {}, TimeSpan::FromHours(1)},
      {Kind::Closed, Minutes(20), {}, std::nullopt, true}},
     true,
     SaveKeys::kTimeToFreeUnlockEnd},
    {"a restart of the machine onto a clock five and a half hours ahead, right 20 minutes later",
     {},
     {{Kind::Reboot, {}, TimeSpan::FromHours(5.5)},
      {Kind::Closed, Minutes(20), {}, std::nullopt, true}},
     true,
     SaveKeys::kTimeToFreeUnlockEnd},
    {"saved by an older game, a restart of the machine onto a clock an hour ahead, right again",
     {},
     {{Kind::Closed, Minutes(1), {}},
      {Kind::Reboot, {}, TimeSpan::FromHours(1)},
      {Kind::Closed, Minutes(20), {}, std::nullopt, true}},
     true,
     SaveKeys::kTimeToFreeUnlockEnd,
     true},
    // A start that cannot move the moments is as one on another boot.
    {"a start at the calendar's end, and right again",
     {},
     {{Kind::Closed, {}, {}, DateTime::ParseIso("9999-12-31T23:58:00Z")},
      {Kind::Closed, Minutes(1), {}, std::nullopt, true}},
     true,
     SaveKeys::kTimeToFreeUnlockEnd},
    {"a day ahead and back, by fractions of a second",
     {},
     {{Kind::Closed, {}, Days(1) + TimeSpan::FromSeconds(0.7)},
      {Kind::Closed, TimeSpan::FromSeconds(2.6),
       TimeSpan{} - Days(1) - TimeSpan::FromSeconds(1.3)}},
     true},
};

/// The timers that the player starts: the slot refill by a spin at the limit.
const WallTimer kStartedTimers[] = {
    kWallTimers[0],
    {"slot refill", SaveKeys::kTimeToNextEnergy, Minutes(60),
     [] {
       using Slots::SlotMachineManager;
       // Filling up to the limit first makes the spin the moment at which the hour begins,
       // whatever energy and countdown the earlier gaps left behind.
       SlotMachineManager::SetEnergy(SlotMachineManager::EnergyLimit());
       SlotMachineManager::Instance().Spin({});
     },
     kWallTimers[1].left},
    kWallTimers[3],
    kWallTimers[4],
};

/// Starts each timer along each path, and finds it due its full length of real time after it
/// started: a restart of the machine, across which nothing is measured, only ever makes it late,
/// and these paths give it nothing to be late by.
TEST_F(TimersTest, ATimerIsDueItsFullLengthOfRealTimeAfterItStarted) {
  using Slots::SlotMachineManager;
  constexpr TimeSpan kPlay = TimeSpan::FromSeconds(1);
  constexpr double kLeeway = 1.1;
  SkipTutorial();
  // How far the wall clock is off.
  TimeSpan off;
  // Keeps the running error of the clock, so that a gap marked right can undo all of it at once:
  // after a shift of 40 days back, it moves the clock 40 days forward. A fixed moment is first
  // turned into a shift from the present time, so the sum covers it too.
  const auto setClock = [&off](const Gap& gap) {
    const TimeSpan shift = gap.right     ? TimeSpan{} - off
                           : gap.clockTo ? *gap.clockTo - Clock::UtcNow()
                                         : gap.clockShift;
    Clock::ShiftWallClock(shift);
    off = off + shift;
  };
  // In play, time passes first, then the clock moves, and one step lets the game notice both.
  // Otherwise the game quits before anything changes, so what it saves belongs to the old clock
  // and boot, and it starts again once time, boot and clock are all in place.
  const auto take = [&](const Gap& gap) {
    if (gap.kind == Kind::InPlay) {
      Clock::PassTime(gap.realTime);
      setClock(gap);
      Step();
      return;
    }
    world.Quit();
    world.UnloadScene();
    Clock::PassTime(gap.realTime);
    if (gap.kind == Kind::Reboot) {
      Clock::SetBoot(Clock::NewBoot());
    }
    setClock(gap);
    StartGame();
  };
  for (const WallTimer& timer : kStartedTimers) {
    for (const RealTimePath& path : kRealTimePaths) {
      if (!path.onlyTimer.empty() && path.onlyTimer != timer.key) {
        continue;
      }
      const std::string name = fmt::format("{}, {}", timer.name, path.name);
      // The boot records are cleared along with the deadlines and the last time seen, since a
      // record from an earlier path would let the game work out a clock error that this path does
      // not have.
      for (const std::string_view key :
           {SaveKeys::kTimeToFreeUnlockEnd, SaveKeys::kTimeToNextEnergy, SaveKeys::kTimeToAdsRefill,
            SaveKeys::kTimeToBonusEnd, SaveKeys::kLastTime, SaveKeys::kBootId, SaveKeys::kBootClock,
            SaveKeys::kBootClockMoment}) {
        SaveDataManager::SetString(key, "");
      }
      StartGame();
      for (const Gap& gap : path.before) {
        take(gap);
      }
      timer.start();
      const int energy = SlotMachineManager::Energy();
      const std::string deadline = SaveDataManager::GetString(timer.key);
      if (path.olderSave) {
        // The clock belonging to a deadline is saved under the deadline's own key with "Clock"
        // added; emptying it leaves the bare deadline.
        SaveDataManager::SetString(std::string(timer.key) + "Clock", "");
      }
      TimeSpan realLeft = timer.fullLength;
      for (const Gap& gap : path.after) {
        take(gap);
        // Shifts of the clock are left out on purpose: just real time may bring the deadline
        // nearer.
        realLeft = realLeft - gap.realTime;
      }
      if (path.keepsDeadline) {
        EXPECT_EQ(SaveDataManager::GetString(timer.key), deadline) << name;
      }
      RunFor(kPlay.TotalSeconds());
      realLeft = realLeft - kPlay;
      // Some paths outlast the short timers. Three minutes away and a second of play take a
      // 60-second bonus to -121 seconds, while the timer itself stops at zero.
      EXPECT_NEAR(timer.left().TotalSeconds(), std::max(realLeft, TimeSpan{}).TotalSeconds(),
                  kLeeway)
          << name;
      // The paths after the start hold at most 21 minutes of real time, less than the refill's
      // hour, so any gain would come from the clock alone.
      if (timer.key == SaveKeys::kTimeToNextEnergy) {
        EXPECT_EQ(SlotMachineManager::Energy(), energy) << name;
      }
      Clock::ShiftWallClock(TimeSpan{} - off);
      off = {};
    }
  }
}

// A damaged or edited save: a boot record of the year 1 on the right boot moves nothing, and a
// deadline 2,000 years ahead runs from its full length once, then on.
TEST_F(TimersTest, ARecordOrADeadlineThatNoClockCouldHavePlacedHoldsNothingBack) {
  SkipTutorial();
  StartGame();
  Progression().ActivateBonus();
  FreeUnlockController::Instance().UnlockFreeItem();
  RunFor(10);
  world.Quit();
  world.UnloadScene();
  SaveDataManager::SetString(SaveKeys::kBootClockMoment, "0");
  RestartLater(TimeSpan::FromSeconds(20));
  // Ten seconds of play and twenty away leave 30 of the bonus's 60 seconds, and take the same 30
  // from the free item's day. The broken boot moment must neither stop nor stretch either timer.
  EXPECT_NEAR(Progression().BonusTimeLeft().TotalSeconds(), 30, 0.2);
  EXPECT_NEAR(FreeUnlockController::Instance().TimeToNextFreeItemLeft().TotalSeconds(),
              TimeSpan::FromHours(24).TotalSeconds() - 30, 0.2);
  RunFor(31);
  EXPECT_EQ(Progression().GoldBonusMultiplier(), 1);

  world.Quit();
  world.UnloadScene();
  SaveMoment(SaveKeys::kTimeToFreeUnlockEnd, Clock::UtcNow() + Days(2000 * 365));
  // The first start cuts the far deadline down to 24 hours. The second, a minute later, shows 24
  // hours less a minute, which holds just if the shortened deadline was kept and not cut afresh at
  // each start.
  for (const double elapsed : {0.0, 60.0}) {
    RestartLater(TimeSpan::FromSeconds(elapsed));
    EXPECT_NEAR(FreeUnlockController::Instance().TimeToNextFreeItemLeft().TotalSeconds(),
                TimeSpan::FromHours(24).TotalSeconds() - elapsed, 0.2)
        << elapsed;
  }
}

TEST_F(TimersTest, RefillsThatFellDueCountAlikeAfterAPauseASleepAndAStart) {
  using Slots::SlotMachineManager;
  SkipTutorial();
  enum class Away { Paused, Asleep, Closed };
  for (const Away away : {Away::Paused, Away::Asleep, Away::Closed}) {
    StartGame();
    // The spin at the limit starts a full countdown, and setting the energy to 0 afterwards lets
    // the refills be read straight from the total.
    SlotMachineManager::SetEnergy(SlotMachineManager::EnergyLimit());
    SlotMachineManager::Instance().Spin({});
    SlotMachineManager::SetEnergy(0);
    const auto goAway = [&] {
      constexpr TimeSpan kAway = TimeSpan::FromHours(10);
      if (away == Away::Closed) {
        RestartLater(kAway);
      } else if (away == Away::Paused) {
        PauseFor(kAway);
      } else {
        // The machine sleeps, and the game hears nothing of it.
        Clock::PassTime(kAway);
      }
      RunFor(2);
    };
    goAway();
    // The first refill falls due after one hour and nine more fit in the rest, so ten refills of 5
    // make 50. The second absence would bring another 50 but stops at the limit.
    EXPECT_EQ(SlotMachineManager::Energy(), 50) << static_cast<int>(away);
    EXPECT_GT(SlotMachineManager::Instance().TimeToNextEnergyLeft(), Minutes(59));
    goAway();
    EXPECT_EQ(SlotMachineManager::Energy(), SlotMachineManager::EnergyLimit())
        << static_cast<int>(away);
    world.Quit();
    world.UnloadScene();
  }
}

TEST_F(TimersTest, WelcomeBackPaysRealTimeAway) {
  SetRemote("_GAME_DATA_JSON", R"({"objectsList": [{"id": 0, "gold": 100, "hp": 1}]})");
  StartWithAds();
  for (int round = 0; round < 3; ++round) {
    world.SetPaused(true);
    // The clock jumps with no real time between pause and resume, so there is nothing to pay for,
    // however often it is repeated.
    Clock::ShiftWallClock(TimeSpan::FromHours(12));
    world.SetPaused(false);
    RunFor(1);
  }
  RestartLater(TimeSpan::FromSeconds(30), TimeSpan::FromHours(12));
  RunFor(1);
  EXPECT_THAT(screens.popups, IsEmpty());
  // The shifts so far add up to 48 hours, so this one still leaves the clock 12 hours ahead. The
  // wall clock goes back 35 hours over this absence, and yet the real hour is what counts.
  RestartLater(Minutes(60), TimeSpan::FromHours(-36));
  RunFor(1);
  EXPECT_THAT(screens.popups, ElementsAre(PopupId::WelcomeBack));
  EXPECT_EQ(Truncate<int>(IdleManager::Instance().LastOfflineTime().TotalMinutes()), 60);
}

// Which of its two countdowns the free item saved is known, so the first one stays five minutes.
TEST_F(TimersTest, TheFirstFreeItemCountdownKeepsItsLengthOnAClockSetBack) {
  StartGame();
  RunFor(1);
  RestartAfter(TimeSpan::FromDays(-1));
  // Measured against the saved deadline alone, the wait would now be a day and almost five
  // minutes. The lower bound, 4:54, leaves room for the second already played.
  EXPECT_LE(FreeUnlockController::Instance().TimeToNextFreeItemLeft(), Minutes(5));
  EXPECT_GT(FreeUnlockController::Instance().TimeToNextFreeItemLeft(), Minutes(4.9));
}

TEST_F(TimersTest, ABonusKeepsWhatVideosAddedAcrossARestart) {
  StartGame();
  Progression().ActivateBonus();
  Progression().IncreaseBonusTime(30);
  RunFor(10);
  RestartAfter(TimeSpan::FromSeconds(10));
  // The bonus holds 60 + 30 seconds, less 10 of play and 10 away. A cap at the plain 60 would cut
  // off the time the video added.
  EXPECT_NEAR(Progression().BonusTimeLeft().TotalSeconds(), 70, 0.1);
  RunFor(68);
  EXPECT_EQ(Progression().GoldBonusMultiplier(), 3);
  RunFor(2);
  EXPECT_EQ(Progression().GoldBonusMultiplier(), 1);

  // A bonus saved before its length was had no more left than when the game was last seen.
  for (const TimeSpan shift : {TimeSpan{}, Days(-40)}) {
    world.Quit();
    world.UnloadScene();
    // A length of 0 and an empty clock entry make up the older save. Its 100 seconds are more than
    // a plain bonus lasts, so the last time seen, saved here as the present moment, is what shows
    // how much was left.
    SaveDataManager::SetInt(SaveKeys::kBonusLength, 0);
    SaveMoment(SaveKeys::kTimeToBonusEnd, Clock::UtcNow() + TimeSpan::FromSeconds(100));
    SaveDataManager::SetString(std::string(SaveKeys::kTimeToBonusEnd) + "Clock", "");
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
  // On this clock both saved deadlines lie about 40 days ahead, so real time has to end the
  // timers. The last restart keeps the clock back and would revive them if the deadlines were
  // simply read again.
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
      // The remaining shredding time is kept in the device's preferences, outside the saved game,
      // and would otherwise add up from round to round.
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
      // A video gives 60 seconds, and 10.5 seconds of play use up ten whole ones. The shifts
      // between take nothing, not even a day forward at a restart.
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
    // Both must go before each case: the last time seen would shorten or lengthen the next
    // absence, and gold still owed could be paid in it.
    SaveDataManager::SetString(SaveKeys::kLastTime, "");
    SaveDataManager::SetInt(SaveKeys::kOwedWelcomeBackGold, 0);
    StartWithAds();
    for (const TimeSpan absence : c.absences) {
      // Clearing the popups before each absence leaves those of the last one to count. In the
      // final case the clock returns from 40 days back and goes 10 minutes further, which pays 10
      // times 9 gold.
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
  Clock::PassTime(Minutes(2));
  // This step lets the game see the end of the two minutes before the clock goes back. Counted
  // from any earlier moment, the absence would come out longer than ten minutes.
  Step();
  Clock::ShiftWallClock(Days(-40));
  Step();
  RestartAfter(Days(40) + Minutes(10));
  RunFor(1);
  EXPECT_EQ(Truncate<int>(IdleManager::Instance().LastOfflineTime().TotalMinutes()), 10);
}

}  // namespace
}  // namespace gb
