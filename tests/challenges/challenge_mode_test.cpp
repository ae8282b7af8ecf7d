/*
 * Plays the challenge mode through its whole cycle of ready, in progress, reward and waiting. A
 * test sets saved values, remote settings and the clock, starts the game with PlayIntro, and then
 * reads the manager, the save and the nodes of the popup. To model a restart, most tests of time
 * unload the scene, change the save or the clock, and call PlayIntro again. Clock::PassTime lets
 * real time go by, while Clock::ShiftWallClock only makes the wall clock wrong, and the time tests
 * rest on that difference.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <variant>

#include "challenges/build_challenges.h"
#include "challenges/rules/challenge_keys.h"
#include "challenges/rules/challenge_manager.h"
#include "engine/ui/ui.h"
#include "game/project_constants.h"
#include "interface/navigation/ui_popup.h"
#include "screens/build_screens.h"
#include "support/interface_fixture.h"

namespace gb {
namespace {

using namespace ChallengeKeys;
using State = ChallengeManager::ChallengeState;

constexpr TimeSpan Minutes(double minutes) {
  return TimeSpan::FromMinutes(minutes);
}

/// It is ten in the morning, and a challenge is ready to start.
class ChallengeModeTest : public InterfaceTest {
 protected:
  // Runs before any scene is built, so the first PlayIntro already finds these values.
  ChallengeModeTest() {
    SkipTutorial();
    SaveDataManager::SetInt(SaveKeys::kTimeInGame, 400);
    SaveDataManager::SetInt(SaveKeys::kSlotMachineStep,
                            static_cast<int>(TutorialManager::SlotMachine::Finished));
    platform::Prefs().SetInt(ProjectConstants::ppChallengeFirstRun, 0);
    // The tag is part of the name: the row helpers below look for a label with exactly this text,
    // so it must reach the list unchanged.
    platform::Prefs().SetString(DeviceKeys::kPlayerNickname, "<b>Me");
    SetRemote("firstChallengeFromStartInMinutes", "0");
    // A match of three seconds gives the ticks 2, 1 and 0 that a test below expects.
    SetRemote("fightDurationInSeconds", "3");
    SetRemote("minTimeInIdle", "99999");
  }

  void BuildScene(Node& root) override {
    InterfaceTest::BuildScene(root);
    BuildScreens();
    BuildChallenges(root);
  }

  static ChallengeManager& Manager() { return ChallengeManager::Instance(); }
  // Dereferences both finds, so the name must exist in the built popup.
  static Node& Popup(std::string_view name) {
    return *Panels::Layer(InterfaceLayer::Popups).Find("challenges")->Find(name);
  }

  void Open() {
    Tap("buttonChallenges");
    RunFor(1);
  }

  // The jump alone runs no game code here; the 1.5 seconds of play after it let the manager act on
  // the new time.
  void SkipTime(double hours) {
    Clock::PassTime(TimeSpan::FromHours(hours));
    RunFor(1.5);
  }

  // Gives up after 20 seconds and returns false, so callers assert on the result.
  bool AwaitNode(std::string_view name) {
    return RunUntil([name] { return ui::FindTapPoint(name).operator bool(); }, 20);
  }

  /// Of the simulated players, in id order.
  static std::vector<int> RankingPoints() {
    std::vector<int> all;
    for (const Player& player : Manager().CurrentRanking().Players()) {
      all.push_back(player.points);
    }
    return all;
  }

  /// The content of the player's row, if it is on show.
  static Node* PlayerRow() {
    for (ui::Label* label : Popup("list").GetAllInChildren<ui::Label>()) {
      // Labels with the same text that are hidden are passed over, so the row found is one on
      // show.
      if (label->Text() == "<b>Me" && label->GetNode().IsActiveInHierarchy()) {
        return label->GetNode().Parent();
      }
    }
    return nullptr;
  }

  /// The height of the player's row in the list's window, from 0 at its bottom to 1 at its top.
  static float PlayerRowHeight() {
    for (ui::Label* label : Popup("list").GetAllInChildren<ui::Label>()) {
      if (label->Text() == "<b>Me" && label->GetNode().IsActiveInHierarchy()) {
        const ui::Box& window = *Popup("scrollLeaderboard").Get<ui::Box>();
        // The label's position is brought into the window's own coordinates, then measured from
        // the lower edge. In a window from -300 to 300, a row at y = 0 gives (0 + 300) / 600 =
        // 0.5.
        const float y = window.GetNode().InverseTransformPoint(label->GetNode().Position()).y;
        return (y - window.LocalRect().min.y) / window.Height();
      }
    }
    // Outside the range from 0 to 1, so a missing row fails the comparisons instead of passing for
    // one at the bottom.
    return -1;
  }
};

TEST_F(ChallengeModeTest, ADamagedSaveAndWildRemoteValuesStillLeadToAChallenge) {
  SaveDataManager::SetBool(kFirstChallenge, false);
  // Too large for 64 bits, so it cannot be read as a number of ticks.
  SaveDataManager::SetString(kFinishTime, "99999999999999999999");
  SaveDataManager::SetString(kLastRefresh, "-");
  SaveDataManager::SetString(kRankingPoints, "1,x,3");
  SetRemote("challengeDurationInDays", "0");
  SetRemote("minPointsInRanking", "900");
  // The largest int: adding any positive number of points to it as an int would overflow.
  SetRemote("pointsPerLooseBase", "2147483647");
  PlayIntro();
  EXPECT_EQ(Manager().State(), State::Waiting);

  SkipTime(2);
  EXPECT_EQ(Manager().State(), State::ReadyToStart);
  Open();
  // A duration of 0 days still gives a challenge, one that runs to the next midnight.
  EXPECT_EQ(Manager().TimeToChallengeFinish(), Manager().TimeToDayChange());
}

// Each challenge is opened only when its break is long over: its prize still comes first, once.
TEST_F(ChallengeModeTest, PrizesGoRoundAndOneThatWaitsComesBeforeTheNextChallenge) {
  PlayIntro();
  int claims = 0;
  for (const int item : {1000, 1000, 1001, 1002, 1003, 1004, 1000}) {
    Open();
    // Left out on the first pass alone. On the second, claims is still 0 but the state asks for
    // the prize; from the third on, claims lets the assertion demand that a prize is waiting.
    if (claims > 0 || Manager().State() == State::RewardCollect) {
      ASSERT_EQ(Manager().State(), State::RewardCollect);
      EXPECT_TRUE(Popup("sectionSummaryChallenge").IsActiveInHierarchy());
      // Leaving the summary collects the prize, and opening the popup again starts the next
      // challenge.
      PressBack();
      RunFor(1);
      ++claims;
      Open();
    }
    ASSERT_EQ(Manager().State(), State::InProgress);
    EXPECT_EQ(Manager().GetCurrentRanking()[0]->itemId, item);
    PressBack();
    // 96 hours outlast the challenge and its break, yet the state stays at the prize until it is
    // collected.
    SkipTime(96);
    ASSERT_EQ(Manager().State(), State::RewardCollect);
  }
  // Seven passes and six claims, as the first pass has no earlier prize and the last one's is left
  // uncollected.
  EXPECT_EQ(claims, 6);
  // The exact sum shows that no prize was paid twice.
  EXPECT_EQ(Progression().Gold(), claims * 25 * Catalogue().AvgQueueValue());
}

/// Sets the zone of the local clock while it lives.
class Zone {
 public:
  explicit Zone(const char* zone) { Set(zone); }
  // Ends on UTC, whatever zone was set before.
  ~Zone() { Set("UTC"); }
  static void Set(const char* zone) {
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again; without it, local times could still follow the former
    // zone.
    tzset();
  }
};

// The day's entries are spent and a challenge runs; the clock or the zone changes, in play or at a
// restart, and comes right again.
TEST_F(ChallengeModeTest, NoClockOrZonePathMovesTheFinishOrGivesTheDayAgain) {
  using Change = std::variant<TimeSpan, const char*>;
  // The shifts of each path add up to nothing and the zones end at UTC, so the clock is right
  // again after the last change. In zone names of this form the sign is reversed: Etc/GMT+12 is
  // twelve hours behind UTC.
  const struct {
    const char* name;
    std::vector<Change> changes;
  } kPaths[] = {
      {"an hour back and right again", {TimeSpan::FromHours(-1), TimeSpan::FromHours(1)}},
      {"a day back and right again", {TimeSpan::FromDays(-1), TimeSpan::FromDays(1)}},
      {"40 days back and right again", {TimeSpan::FromDays(-40), TimeSpan::FromDays(40)}},
      {"back and forth",
       {TimeSpan::FromDays(-1), TimeSpan::FromDays(1), TimeSpan::FromDays(-40),
        TimeSpan::FromDays(40)}},
      {"a zone twelve hours behind and back", {"Etc/GMT+12", "UTC"}},
  };
  const Zone utc("UTC");
  for (const auto& path : kPaths) {
    for (const bool restart : {false, true}) {
      const std::string name = std::string(path.name) + (restart ? ", restarted" : "");
      // The save is edited while no scene is loaded, and the PlayIntro below starts from the
      // edited values.
      world.UnloadScene();
      SaveDataManager::SetString(kFinishTime, "");
      SaveDataManager::SetString(kLastRefresh, "");
      SaveDataManager::SetInt(kState, static_cast<int>(State::ReadyToStart));
      // With no entries left, a day wrongly given again would show as a number above 0 at the end
      // of the path.
      SaveDataManager::SetInt(kFreeEntries, 0);
      SaveDataManager::SetInt(kAdsEntries, 0);
      PlayIntro();
      Manager().OnChallengeStarted();
      const std::string finish = SaveDataManager::GetString(kFinishTime);
      // What should be left by real time alone; the loop takes off only the seconds that the game
      // really runs.
      TimeSpan realLeft = Manager().TimeToChallengeFinish();
      for (const Change& change : path.changes) {
        // For a restart, the clock changes while no scene is loaded; otherwise it changes under
        // the running game.
        if (restart) {
          world.UnloadScene();
        }
        if (const auto* shift = std::get_if<TimeSpan>(&change)) {
          Clock::ShiftWallClock(*shift);
        } else {
          Zone::Set(std::get<const char*>(change));
        }
        const double start = Clock::RealTime();
        if (restart) {
          PlayIntro();
        }
        RunFor(1.5);
        realLeft = realLeft - TimeSpan::FromSeconds(Clock::RealTime() - start);
        // While the clock is wrong, the time shown may be longer than the real rest, but not
        // longer than a whole challenge and not shorter than the rest.
        EXPECT_LE(Manager().TimeToChallengeFinish(), TimeSpan::FromDays(3)) << name;
        EXPECT_GE(Manager().TimeToChallengeFinish(), realLeft - TimeSpan::FromSeconds(1.1)) << name;
        EXPECT_EQ(Manager().State(), State::InProgress) << name;
      }
      // With the clock right again, the time left must agree with real time from both sides.
      EXPECT_NEAR(Manager().TimeToChallengeFinish().TotalSeconds(), realLeft.TotalSeconds(), 1.1)
          << name;
      EXPECT_EQ(SaveDataManager::GetString(kFinishTime), finish) << name;
      EXPECT_EQ(SaveDataManager::GetInt(kFreeEntries), 0) << name;
      EXPECT_EQ(SaveDataManager::GetInt(kAdsEntries), 0) << name;
      EXPECT_EQ(Manager().CurrentFreeEntries(), 0) << name;
    }
  }
}

TEST_F(ChallengeModeTest, AClockSetBackLeavesNoBreakLongerThanItsLength) {
  PlayIntro();
  Open();
  PressBack();
  // The challenge was opened at ten and ends at the third midnight after, 62 hours on, so 63 hours
  // lie one hour beyond its finish.
  SkipTime(63);
  ASSERT_EQ(Manager().State(), State::RewardCollect);
  const TimeSpan left = Manager().TimeToNextChallenge();
  world.UnloadScene();
  // On a new boot the boot clock cannot tell how much time has passed, and the wall clock claims
  // to be before the finish. Simple subtraction would make the break 40 days longer.
  Clock::SetBoot(Clock::NewBoot());
  Clock::ShiftWallClock(TimeSpan::FromDays(-40));
  PlayIntro();
  Manager().OnRewardCollected();
  EXPECT_EQ(Manager().State(), State::Waiting);
  EXPECT_LE(Manager().TimeToNextChallenge(), left);
  EXPECT_GT(Manager().TimeToNextChallenge(), left - TimeSpan::FromSeconds(5));
}

// Opened on a clock that puts the start on the day before, and looked at a minute later on the
// right one on the same boot: it ends the real time after its opening that it was given then, and
// a later start on a clock set back or ahead moves it no further.
TEST_F(ChallengeModeTest, AChallengeEndsTheRealTimeAfterItsOpeningThatItWasGiven) {
  PlayIntro();
  RunFor(1.5);
  world.UnloadScene();
  SaveDataManager::SetInt(kState, static_cast<int>(State::ReadyToStart));
  // Ten in the morning less eleven hours is 23:00 on the day before.
  Clock::ShiftWallClock(TimeSpan::FromHours(-11));
  PlayIntro();
  Manager().OnChallengeStarted();
  const TimeSpan left = Manager().TimeToChallengeFinish();
  // Uptime ignores shifts of the wall clock, which makes it the measure of real time for the
  // checks below.
  const TimeSpan opened = Clock::Uptime();
  // Added to the -11 hours above, the shifts leave the clock right, then 10 minutes slow, then 110
  // minutes fast, then right again.
  for (const TimeSpan shift : {TimeSpan::FromHours(11), TimeSpan::FromMinutes(-10),
                               TimeSpan::FromHours(2), TimeSpan::FromMinutes(-110)}) {
    world.UnloadScene();
    Clock::PassTime(TimeSpan::FromMinutes(1));
    Clock::ShiftWallClock(shift);
    PlayIntro();
    EXPECT_EQ(Manager().State(), State::InProgress);
    EXPECT_NEAR(Manager().TimeToChallengeFinish().TotalSeconds(),
                (left - (Clock::Uptime() - opened)).TotalSeconds(), 1.1);
  }
  world.UnloadScene();
}

/// Starts on one boot of the machine, each at a real time of day with the wall clock that far off,
/// or after a restart of the machine.
struct DayStart {
  // A time of day on the right clock, not on the shifted one.
  TimeSpan at;
  // The whole distance from the right clock, not a step from the start before: an empty value
  // means that the clock is right again.
  TimeSpan wallOff;
  /// The day's free entries after the start, all of which are then spent.
  int entries = 0;
  bool reboot = false;
};

// Keeps real time and the wall clock apart, so that a case can name a real time of day and the
// error of the clock at that moment. The days are counted in UTC, which is why both tests hold a
// UTC zone.
class ChallengeDaysTest : public ChallengeModeTest {
 protected:
  /// On to the next real moment at that time of the day, and onto a clock that far off.
  void MoveTo(TimeSpan timeOfDay, TimeSpan wallOff) {
    const DateTime real = Clock::UtcNow() - off_;
    // From 20:00 to 00:05 this gives minus 19:55, and the added day makes it 4:05 ahead. A time
    // equal to the present one also means tomorrow, so real time always moves forward.
    TimeSpan ahead = real.Date() + timeOfDay - real;
    if (ahead <= TimeSpan{}) {
      ahead = ahead + TimeSpan::FromDays(1);
    }
    Clock::PassTime(ahead);
    // Shifts by the difference only: from ten minutes back to right is a shift of plus ten
    // minutes.
    Clock::ShiftWallClock(wallOff - off_);
    off_ = wallOff;
  }

  void Start(const DayStart& start) {
    // Unloaded before the clock moves, so the game meets the new time at its start and not while
    // running.
    world.UnloadScene();
    if (start.reboot) {
      Clock::SetBoot(Clock::NewBoot());
    }
    MoveTo(start.at, start.wallOff);
    PlayIntro();
  }

  // Writes to the save with no scene loaded; the entries are gone for the next start.
  void SpendTheDay() {
    world.UnloadScene();
    SaveDataManager::SetInt(kFreeEntries, 0);
    SaveDataManager::SetInt(kAdsEntries, 0);
  }

  // How far the wall clock is off now. MoveTo relies on it to find the real time, so shifts made
  // past MoveTo would spoil the sums.
  TimeSpan off_;
};

// A challenge opened on the right clock ends at the midnight that it was given, whatever the clock
// says at the starts in between.
TEST_F(ChallengeDaysTest, AChallengeEndsAtTheMidnightThatItWasGiven) {
  const Zone utc("UTC");
  // The wrong clocks fall on the other side of a midnight or close to one: an hour back at 00:20
  // reads 23:20 of the day before, and an hour ahead at 23:30 reads 00:30 of the next day.
  const struct {
    const char* name;
    TimeSpan opened;
    std::vector<DayStart> starts;
  } kCases[] = {
      {"opened at 00:05, ten minutes back at 00:30, then right",
       Minutes(5),
       {{Minutes(30), Minutes(-10)}, {Minutes(40), {}}}},
      {"opened at 00:30, an hour back at 12:00 and 00:20, then right",
       Minutes(30),
       {{TimeSpan::FromHours(12), TimeSpan::FromHours(-1)},
        {Minutes(20), TimeSpan::FromHours(-1)},
        {Minutes(30), {}}}},
      {"opened at 10:00, an hour ahead at 23:30, then right",
       TimeSpan::FromHours(10),
       {{Minutes(23 * 60 + 30), TimeSpan::FromHours(1)}, {Minutes(23 * 60 + 40), {}}}},
  };
  for (const auto& c : kCases) {
    world.UnloadScene();
    SaveDataManager::SetString(kFinishTime, "");
    SaveDataManager::SetInt(kState, static_cast<int>(State::ReadyToStart));
    MoveTo(c.opened, {});
    PlayIntro();
    Manager().OnChallengeStarted();
    const std::string finish = SaveDataManager::GetString(kFinishTime);
    // The finish as a point of uptime, which later shifts of the wall clock cannot move.
    const TimeSpan due = Clock::Uptime() + Manager().TimeToChallengeFinish();
    // Three days from the date of the opening.
    EXPECT_EQ(DateTime::ParseTicks(finish)->ToCivil().hour, 0) << c.name;
    for (const DayStart& start : c.starts) {
      Start(start);
      EXPECT_EQ(Manager().State(), State::InProgress) << c.name;
      EXPECT_NEAR(Manager().TimeToChallengeFinish().TotalSeconds(),
                  (due - Clock::Uptime()).TotalSeconds(), 1.1)
          << c.name;
    }
    EXPECT_EQ(SaveDataManager::GetString(kFinishTime), finish) << c.name;
  }
  world.UnloadScene();
  Clock::ShiftWallClock(TimeSpan{} - off_);
}

// The day's entries come once on each day, never twice and never not at all, whatever the clock
// says at the starts of one boot; across restarts of the machine a clock far ahead once holds them
// back by a day at most.
TEST_F(ChallengeDaysTest, TheEntriesComeOnceOnEachDay) {
  const Zone utc("UTC");
  // A day's grant is 2. Ten minutes back at 00:05 reads 23:55, yet the new day's entries come, and
  // none follow at 00:30. Twenty minutes ahead at 23:50 reads 00:10, yet none come before the real
  // midnight. In the last case each start has its own boot: the clock ten years ahead brings a
  // grant, the right clock an hour later brings none, and a day after that they come again.
  const struct {
    const char* name;
    TimeSpan spent;
    std::vector<DayStart> starts;
  } kCases[] = {
      {"spent at 20:00, ten minutes back at 00:05, then right at 00:30",
       TimeSpan::FromHours(20),
       {{Minutes(5), Minutes(-10), 2}, {Minutes(30), {}, 0}}},
      {"spent at 20:00, right at 00:05", TimeSpan::FromHours(20), {{Minutes(5), {}, 2}}},
      {"spent at 23:30, twenty minutes ahead at 23:50, then right at 00:10 and 00:20",
       Minutes(23 * 60 + 30),
       {{Minutes(23 * 60 + 50), Minutes(20), 0}, {Minutes(10), {}, 2}, {Minutes(20), {}, 0}}},
      {"spent on a clock ten years ahead, then right on boots of their own a day apart",
       TimeSpan::FromHours(20),
       {{TimeSpan::FromHours(21), TimeSpan::FromDays(3652), 2, true},
        {TimeSpan::FromHours(22), {}, 0, true},
        {TimeSpan::FromHours(22), {}, 2, true},
        {TimeSpan::FromHours(23), {}, 0, true}}},
  };
  for (const auto& c : kCases) {
    world.UnloadScene();
    SaveDataManager::SetString(kLastRefresh, "");
    MoveTo(c.spent, {});
    PlayIntro();
    SpendTheDay();
    for (const DayStart& start : c.starts) {
      Start(start);
      EXPECT_EQ(Manager().CurrentFreeEntries(), start.entries) << c.name;
      EXPECT_EQ(SaveDataManager::GetInt(kFreeEntries), start.entries) << c.name;
      // Spent after each start, so that entries found at the next one can only be newly given.
      SpendTheDay();
    }
  }
  Clock::ShiftWallClock(TimeSpan{} - off_);
}

TEST_F(ChallengeModeTest, QuittingAtTheNicknameLeavesAGuest) {
  // Undoes the fixture's settings, so that the player has no nickname and opening the challenges
  // asks for one.
  platform::Prefs().SetInt(ProjectConstants::ppChallengeFirstRun, 1);
  platform::Prefs().DeleteKey(DeviceKeys::kPlayerNickname);
  PlayIntro();
  Open();
  world.Quit();
  EXPECT_THAT(platform::Prefs().GetString(DeviceKeys::kPlayerNickname),
              testing::MatchesRegex("GUEST_[0-9]{6}"));
}

TEST_F(ChallengeModeTest, TheDeveloperControlsHurryThroughACycle) {
  SaveDataManager::SetInt(kFreeEntries, 0);
  SaveDataManager::SetInt(kAdsEntries, 0);
  PlayIntro();
  Manager().OnChallengeStarted();
  // Without entries the match is refused; one added entry is enough to let the player in.
  EXPECT_FALSE(Manager().EnterToChallenge());
  Manager().IncreaseFreeEntries();
  ASSERT_TRUE(Manager().EnterToChallenge());
  Manager().SimulateGame();
  EXPECT_GE(Manager().LastMyResult().score, 50);

  Manager().SetFinishTime1Min();
  // Despite the name of the control, the challenge is over within 11.5 seconds.
  RunFor(11.5);
  EXPECT_EQ(Manager().State(), State::RewardCollect);
  Manager().OnRewardCollected();
  Manager().SetTimeToNextChallenge1Min();
  // The break is cut to between 9 and 11.5 seconds: still waiting after the first run, ready after
  // the second.
  RunFor(9);
  EXPECT_EQ(Manager().State(), State::Waiting);
  RunFor(2.5);
  EXPECT_EQ(Manager().State(), State::ReadyToStart);
}

TEST_F(ChallengeModeTest, TheFinalStandingsSurviveARestart) {
  PlayIntro();
  Open();
  SkipTime(63);
  const std::vector<int> atFinish = RankingPoints();
  PlayIntro();
  EXPECT_EQ(RankingPoints(), atFinish);
  // Final points start at 200, and guests stand 50 lower, which leaves 150 as the least; the
  // ranking tests check the same range.
  EXPECT_GE(std::ranges::min(atFinish), 150);
}

// A start within the rest between two refreshes leaves the ranking alone, so it must find the
// points of the last refresh, not those of the challenge's start.
TEST_F(ChallengeModeTest, AStartSoonAfterARefreshShowsTheBoardAsLastComputed) {
  PlayIntro();
  Open();
  PressBack();
  SkipTime(10);
  Open();
  const std::vector<int> shown = RankingPoints();
  // If all points were still 0, the comparison after the restart would prove nothing.
  ASSERT_GT(std::ranges::max(shown), 0);
  PlayIntro();
  EXPECT_EQ(RankingPoints(), shown);
}

TEST_F(ChallengeModeTest, ASpentEntryLeadsToOneMatchAndOneRewardWhateverInterrupts) {
  PlayIntro();
  Open();
  Tap("buttonChallenge");
  // The entry is already spent here. Closing the popup, gaining keys and a day going by must still
  // lead to the match.
  Panels::Find(PopupId::Challenges)->DismissPopup();
  Progression().AddKeys(3);
  SkipTime(24);
  ASSERT_TRUE(AwaitNode("buttonPlay"));

  std::vector<int> ticks;
  const Connection watch =
      ChallengeManager::OnGameTimeChange.Connect([&](int left) { ticks.push_back(left); });
  PressBack();
  PressBack();
  ASSERT_TRUE(AwaitNode("buttonClaimForAd"));
  RunFor(1);
  // One tick for each second of the three-second match, with no second countdown.
  EXPECT_THAT(ticks, testing::ElementsAre(2, 1, 0));
  EXPECT_EQ(Shown("textScreenHeader"), "Draw");
  EXPECT_EQ(Manager().MyPlayer().points, 20);
  // A match in which the player scores nothing leaves the opponent's pace where it was, as in
  // NextOpponentPace(4, 60, 0).
  EXPECT_EQ(SaveDataManager::GetFloat(kAverageTickOpponent), 4);
  EXPECT_EQ(Navigation().CurrentViewType(), ViewType::Popup);

  // A further day passes over the unclaimed summary, and the exact gold below shows that the
  // reward is still paid once.
  SkipTime(24);
  PressBack();
  PressBack();
  RunFor(1);
  EXPECT_EQ(Progression().Gold(), Catalogue().AvgQueueValue() * 7);
  EXPECT_TRUE(GameManager::IsDragElementsEnabled());
}

// Only a list that describes a match that could have been played brings its summary back.
TEST_F(ChallengeModeTest, AnUnclaimedMatchIsReadOnlyWhenItCouldHaveBeenPlayed) {
  // A valid list has eight whole numbers; the checks below read the sixth as the change in
  // trophies, the seventh as the opponent's id and the last as gold. The players' ids end at 1412,
  // so 1413 is one too many, and 99999999999 does not fit an int.
  const struct {
    const char* saved;
    bool due;
  } cases[] = {
      {"0,12,45,1,3,-18,7,350", true},
      {"", false},
      {"0,12,45,1,3,-18,7", false},
      {"0,12,45,1,3,-18,7,350,1", false},
      {"3,12,45,1,3,-18,7,350", false},
      {"0,-1,45,1,3,-18,7,350", false},
      {"0,12,45,1,3,-18,1413,350", false},
      {"0,12,45,1,3,-18,-1,350", false},
      {"0,12,45,1,3,-18,7,-350", false},
      {"0,12,x,1,3,-18,7,350", false},
      {"0,12,45,1,3,-18,7,99999999999", false},
  };
  for (const auto& c : cases) {
    SaveDataManager::SetString(kUnclaimedMatch, c.saved);
    PlayIntro();
    EXPECT_EQ(Manager().MatchSummaryDue(), c.due) << c.saved;
    if (c.due) {
      EXPECT_EQ(Manager().MatchGold(), 350);
      EXPECT_EQ(Manager().CurrentOpponent()->id, 7);
      EXPECT_EQ(Manager().LastOpponentResult().trophiesChange, -18);
      EXPECT_EQ(Navigation().CurrentPopup(), PopupId::Challenges);
      // Closing the summary settles the match: it is no longer due and its saved list is emptied,
      // so a restart cannot bring it back.
      Panels::Find(PopupId::Challenges)->DismissPopup();
      RunFor(1);
      EXPECT_FALSE(Manager().MatchSummaryDue());
      EXPECT_EQ(SaveDataManager::GetString(kUnclaimedMatch), "");
    }
  }
}

TEST_F(ChallengeModeTest, ThePlayersRowSticksToTheEdgeThatItWouldLeaveBy) {
  PlayIntro();
  Manager().OnChallengeStarted();
  world.UnloadScene();
  // Half an hour before the finish, which lies 62 hours after the opening at ten.
  Clock::PassTime(TimeSpan::FromHours(61.5));
  SaveDataManager::SetInt(kMyPoints, 550);
  PlayIntro();
  Open();
  // The list opens with the player's row in the middle of the window.
  EXPECT_NEAR(PlayerRowHeight(), 0.5, 0.02);

  const struct {
    // A row takes a sixth of the window, so its middle is a twelfth from the edge. At scroll 1 the
    // list shows its top and the row waits at the lower edge; at 0 it waits at the upper one.
    float scroll, height;
  } kStops[] = {{1, 1 / 12.0f}, {0, 11 / 12.0f}, {1, 1 / 12.0f}};
  for (const auto& stop : kStops) {
    Popup("scrollLeaderboard").Get<ui::ScrollView>()->SetNormalizedPosition({0, stop.scroll});
    Step(2);
    EXPECT_NEAR(PlayerRowHeight(), stop.height, 0.02);
  }

  // The last scroll left the row at the edge; opening the popup again must bring it back to the
  // middle.
  PressBack();
  RunFor(1);
  Open();
  EXPECT_NEAR(PlayerRowHeight(), 0.5, 0.02);
}

TEST_F(ChallengeModeTest, OnlyARowWithAPlaceShowsAPrize) {
  PlayIntro();
  Manager().OnChallengeStarted();
  world.UnloadScene();
  Clock::PassTime(TimeSpan::FromHours(61.5));
  // One point earns no place and no prize; 100,000 points earn the first place and its item.
  for (const auto& [points, place, prize] :
       {std::tuple(1, "-", ""), std::tuple(100'000, "1", "imageAwardItem")}) {
    SaveDataManager::SetInt(kMyPoints, points);
    PlayIntro();
    Open();
    const Node* row = PlayerRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Find("textPosition")->Get<ui::Label>()->Text(), place);
    for (const char* award : {"imageAwardGold", "imageAwardItem"}) {
      // The string_view makes this compare the characters; two plain pointers would be compared by
      // address.
      EXPECT_EQ(row->Find(award)->IsActive(), award == std::string_view(prize)) << award;
    }
    world.UnloadScene();
  }
}

}  // namespace
}  // namespace gb
