#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "harness/running_game.h"

namespace gb::test {
namespace {

/// A reward the game has decided on, whose popup is up when the game ends: the next start offers it
/// again with the same amount, and once it is claimed no start offers it any more.
class OwedRewardsTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { Fresh(); }

  /// A new save, past the tutorial.
  void Fresh() {
    game.reset();
    data = std::make_unique<TemporaryFolder>();
    PrepareSave(data->Path(), "currentUnlockItemStep", "3");
    PrepareSave(data->Path(), "ppTutorialItemDrag", "1");
  }

  bool Killed() const { return GetParam(); }

  void Start(const std::string& now, std::vector<std::string> options = {}) {
    options.insert(options.end(), {"--now", now});
    game.emplace(data->Path(), options);
  }

  /// Ends the game as a quit or as a kill, which saves nothing more.
  void Stop() {
    if (Killed()) {
      game->Signal(SIGKILL);
      game->Finish();
    } else {
      game->Quit();
    }
    game.reset();
  }

  /// The amount and what it was earned for, in the order shown.
  std::vector<std::pair<std::string, std::string>> Shown() {
    static const std::set<std::string> kNames = {"textReward",      "textClaimForAdValue",
                                                 "textOfflineTime", "textLevelParameter",
                                                 "textMatchResult", "textScoreDifference"};
    std::vector<std::pair<std::string, std::string>> shown;
    const auto answer = game->Do("ui");
    for (const auto& node : answer["nodes"]) {
      if (kNames.contains(node["name"])) {
        shown.emplace_back(node["name"], node["text"]);
      }
    }
    return shown;
  }

  /// Ends the game while the popup is up, and checks the next two starts.
  void StopAndClaimOnce(const char* popup, const std::string& again, const std::string& after,
                        const std::string& claim = "tap buttonClaim") {
    const auto shown = Shown();
    ASSERT_FALSE(shown.empty());
    const std::int64_t gold = game->Do("state")["gold"];
    Stop();

    Start(again);
    game->Await(fmt::format("expect popup {}", popup));
    game->Do("wait 2.5");
    EXPECT_EQ(Shown(), shown);
    game->Do(claim);
    game->Await("expect popup None");
    const std::int64_t paid = game->Do("state")["gold"];
    EXPECT_GT(paid, gold);
    Stop();

    Start(after);
    game->AwaitGameScreen();
    game->Do("wait 3");
    game->Do("expect popup None");
    game->Do(fmt::format("expect gold {}", paid));
    game->Quit();
  }

  /// A player who has seen challenges before, and one that finishes at a local midnight given in
  /// ticks.
  void PrepareChallenge(const std::string& finishTicks, int state) {
    for (const auto& [key, value] :
         {std::pair<std::string, std::string>("currentSlotMachineStep", "12"),
          {"_game_timeInGame", "400"},
          {"ppChallengeFirstRun", "0"},
          {"FirstChallenge", "0"},
          {"challengeFinishTime", '"' + finishTicks + '"'},
          {"challengeState", std::to_string(state)}}) {
      PrepareSave(data->Path(), key, value);
    }
  }

  void OpenChallenges() {
    game->AwaitGameScreen();
    game->Do("wait 1");
    game->Do("tap buttonChallenges");
    game->Await("expect popup Challenges", 2);
    game->Do("wait 1");
  }

  /// The trophies of the leaderboard's first rows.
  std::vector<int> TopScores() {
    std::vector<int> scores;
    const auto answer = game->Do("ui");
    for (const auto& node : answer["nodes"]) {
      const std::string path = node["path"];
      if (node["name"] == "textScore" && path.find("/list/top/") != std::string::npos) {
        scores.push_back(std::stoi(std::string(node["text"])));
      }
    }
    return scores;
  }

  std::unique_ptr<TemporaryFolder> data;
  std::optional<RunningGame> game;
};

// Each gold popup that the game opens by itself pays what was decided when it opened.
TEST_P(OwedRewardsTest, AGoldPopupLeftOpenIsOfferedAgain) {
  constexpr const char* kFeed[] = {"wait 0.5", "drag 0.5 0.33 0.5 0.69 0.5"};
  const struct {
    const char* popup;
    std::vector<std::pair<std::string, std::string>> save;
    std::vector<std::string> options;
    /// Commands, or "await" and a command to try until it succeeds.
    std::vector<std::string> earn;
    /// Holds once the reward has been claimed.
    std::vector<std::string> after;
    const char* claim = "tap buttonClaim";
  } rewards[] = {
      {"LevelUp",
       {{"_game_shreddedItemsCurrentLevel", "49"}},
       {},
       {std::begin(kFeed), std::end(kFeed)},
       {"level 1", "_game_shreddedItemsCurrentLevel 0"}},
      {"DiamondReward",
       {},
       {"--remote", "_GAME_DIAMOND_CHANCE=1", "--remote", "_GAME_MIN_ITEMS_BETWEEN_DIAMONDS=0",
        "--remote", "_GAME_MIN_ITEMS_BETWEEN_GOLD_AND_DIAMOND=0"},
       {std::begin(kFeed), std::end(kFeed)},
       {}},
      {"FloatingGift",
       {},
       {"--remote", "minTimeToShowFloatingGiftInSeconds=10", "--remote",
        "maxTimeToShowFloatingGiftInSeconds=11"},
       {"wait 1", "await tap buttonFloatingGift"},
       {"FloatingGiftStage 1"},
       // The first gifts need no video, and have only this button.
       "tap buttonClaimForAd"},
  };
  for (const auto& reward : rewards) {
    SCOPED_TRACE(reward.popup);
    Fresh();
    for (const auto& [key, value] : reward.save) {
      PrepareSave(data->Path(), key, value);
    }
    Start("2030-01-01T10:00:00Z", reward.options);
    game->AwaitGameScreen();
    for (const std::string& step : reward.earn) {
      if (step.starts_with("await ")) {
        game->Await(step.substr(6), 60);
      } else {
        game->Do(step);
      }
    }
    game->Await(fmt::format("expect popup {}", reward.popup));
    game->Do("wait 1");
    StopAndClaimOnce(reward.popup, "2030-01-01T10:02:00Z", "2030-01-01T10:03:00Z", reward.claim);
    Start("2030-01-01T10:04:00Z");
    game->AwaitGameScreen();
    for (const std::string& expected : reward.after) {
      game->Do("expect " + expected);
    }
    game->Quit();
  }
}

TEST_P(OwedRewardsTest, AWelcomeBackLeftOpenIsOfferedAgainWithItsTimeAway) {
  Start("2030-01-01T10:00:00Z");
  game->AwaitGameScreen();
  game->Do("pause");
  game->Do("wait 3600");
  game->Do("resume");
  game->Await("expect popup WelcomeBack");
  game->Do("wait 2.5");
  // Within five minutes of the quit, so the new start earns nothing of its own.
  StopAndClaimOnce("WelcomeBack", "2030-01-01T11:02:00Z", "2030-01-01T11:03:00Z");
}

// Won, and the break after it over as well: the summary still comes before the next challenge.
TEST_P(OwedRewardsTest, AChallengePrizeWaitsThroughTheBreakAndAStop) {
  // The challenge ended at the midnight that began 5 January.
  PrepareChallenge("640293984000000000", 3);
  PrepareSave(data->Path(), "myPoints", "1000");
  for (const char* now : {"2030-01-05T12:00:30Z", "2030-01-05T12:01:00Z"}) {
    Start(now);
    OpenChallenges();
    EXPECT_THAT(game->Do("ui").dump(), testing::HasSubstr("Final results"));
    game->Do("expect challengeState 3");
    game->Do("expect myPoints 1000");
    Stop();
  }
  Start("2030-01-05T12:02:00Z");
  OpenChallenges();
  game->Await("tap buttonClaimItem", 3);
  game->Await("expect popup UnlockedItem");
  game->Do("expect _game_unlocked_item_1000 1");
  Stop();

  Start("2030-01-05T12:03:00Z");
  OpenChallenges();
  EXPECT_THAT(game->Do("ui").dump(), testing::Not(testing::HasSubstr("Final results")));
  game->Do("expect challengeState 2");
  game->Do("expect totalUnlockedItems 1");
  game->Quit();
}

// The summary of a match played to its end pays for it, whatever stops the game first.
TEST_P(OwedRewardsTest, AMatchSummaryLeftOpenIsOfferedAgain) {
  // The challenge finishes at the midnight that begins 3 January.
  PrepareChallenge("640292256000000000", 2);
  Start("2030-01-01T21:00:00Z", {"--remote", "fightDurationInSeconds=3"});
  OpenChallenges();
  game->Do("tap buttonChallenge");
  game->Await("tap buttonPlay");
  game->Await("expect popup None", 2);
  game->Await("expect popup Challenges", 70);
  game->Do("wait 2.5");
  StopAndClaimOnce("Challenges", "2030-01-01T21:01:00Z", "2030-01-01T21:02:00Z");
}

// The slot machine unlocks the object at the press, and shows it when the reels stop: stopped in
// between, the game shows it at the next start, once.
TEST_P(OwedRewardsTest, AnObjectWonAtTheSlotsIsShownThoughTheReelsDidNotStop) {
  PrepareSave(data->Path(), "currentSlotMachineStep", "12");
  PrepareSave(data->Path(), "currentEnergy", "6");
  Start("2030-01-01T10:00:00Z", {"--remote", "slotsBasicChances=0,1,0,0,0,0,0,0,0,0,0,0"});
  game->AwaitGameScreen();
  game->Do("tap buttonSlotMachine");
  game->Await("expect screen SlotMachine", 2);
  game->Do("tap buttonSpin");
  game->Do("expect _game_unlocked_item_4 1");
  game->Do("expect popup None");
  Stop();

  Start("2030-01-01T10:01:00Z");
  game->Await("expect popup UnlockedItem");
  game->Do("expect _game_unlocked_item_4 1");
  game->Do("expect totalUnlockedItems 1");
  game->Do("tap buttonBackground");
  game->Await("expect popup None");
  Stop();

  Start("2030-01-01T10:02:00Z");
  game->AwaitGameScreen();
  game->Do("wait 3");
  game->Do("expect popup None");
  game->Do("expect totalUnlockedItems 1");
  game->Quit();
}

// What a video pays at once is kept by a stop right after it.
TEST_P(OwedRewardsTest, WhatAVideoPaidOutlivesAStopRightAfterIt) {
  const struct {
    const char* popup;
    const char* button;
    const char* paid;
  } videos[] = {
      {"MoreSpins", "buttonVideoAdMoreSpins", "currentEnergy 10"},
      {"AutoShred", "buttonClaimVideoAd", "autoShredTimeLeft 60"},
  };
  for (const auto& video : videos) {
    SCOPED_TRACE(video.popup);
    Fresh();
    PrepareSave(data->Path(), "currentEnergy", "0");
    PrepareSave(data->Path(), "adsLimitMoreSpin", "1");
    Start("2030-01-01T10:00:00Z", {"--remote", "disableAutoShredPopupOnAd=false"});
    game->AwaitGameScreen();
    game->Do(fmt::format("show {}", video.popup));
    game->Do("wait 1");
    game->Do(fmt::format("tap {}", video.button));
    game->Do("wait 6.5");
    game->Do("tap adClose");
    game->Await(fmt::format("expect {}", video.paid), 2);
    Stop();
    Start("2030-01-01T10:01:00Z");
    game->AwaitGameScreen();
    game->Do(fmt::format("expect {}", video.paid));
    game->Quit();
  }
}

// The ranking moves only at a refresh more than ten seconds after the last: a start sooner than
// that shows the board as that refresh left it.
TEST_P(OwedRewardsTest, AStartSoonAfterARefreshShowsTheBoardAsLastComputed) {
  // It finishes at the midnight that begins 3 January.
  PrepareChallenge("640292256000000000", 2);
  Start("2030-01-01T21:00:00Z");
  OpenChallenges();
  const std::vector<int> shown = TopScores();
  ASSERT_EQ(shown.size(), 3);
  EXPECT_GT(shown[0], 0);
  Stop();

  // The first session refreshed a few seconds after its start, and this one is about as slow.
  Start("2030-01-01T21:00:05Z");
  OpenChallenges();
  if (Killed()) {
    // Whatever the kill lost, the board is one that was computed, never the zeros of the start.
    EXPECT_GT(TopScores()[0], 0);
  } else {
    EXPECT_EQ(TopScores(), shown);
  }
  game->Quit();
}

INSTANTIATE_TEST_SUITE_P(QuitOrKill, OwedRewardsTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Killed" : "Quit"; });

}  // namespace
}  // namespace gb::test
