#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <map>

#include "harness/running_game.h"

namespace gb::test {
namespace {

/// Plays the real game, and trusts only what the boxes show, so no seed is special.
class KeysGameTest : public testing::Test {
 protected:
  struct Winnings {
    int gold = 0;
    int crystals = 0;
  };

  void Start(int keys, int seed = 1) { StartIn(data.Path(), keys, seed); }

  void StartIn(const std::string& folder, int keys, int seed = 1) {
    game.reset();
    PrepareSave(folder, "currentUnlockItemStep", "3");
    PrepareSave(folder, "currentSlotMachineStep", "12");
    PrepareSave(folder, "_game_timeInGame", "1000");
    PrepareSave(folder, "_game_keys", std::to_string(keys));
    Restart(folder, seed);
  }

  void Restart(const std::string& folder, int seed = 1) {
    game.emplace(folder, std::vector<std::string>{"--seed", std::to_string(seed)});
  }

  /// Ends the game as a quit or as a kill, which saves nothing more.
  void Stop(bool kill) {
    if (kill) {
      game->Signal(SIGKILL);
      game->Finish();
    } else {
      game->Quit();
    }
    game.reset();
  }

  void TapBox(int index) { game->Do(fmt::format("tap Button - Giftbox - {}", index)); }

  void OpenBoxes(int first, int end) {
    for (int index = first; index < end; ++index) {
      TapBox(index);
      game->Do("wait 0.7");
    }
  }

  /// Starts with three keys on a board whose first box holds the main prize, opens the second box
  /// and then the first, and answers whether the prize was found there.
  bool FindMainPrize(const std::string& folder) {
    StartIn(folder, 3);
    game->Await("expect screen Gifts");
    OpenBoxes(1, 2);
    OpenBoxes(0, 1);
    return Succeeds("tap imageFreeItem");
  }

  Winnings Shown() {
    Winnings shown;
    const auto answer = game->Do("ui");
    for (const auto& node : answer["nodes"]) {
      const std::string text = node["text"];
      shown.gold += node["name"] == "textAmountGold" ? std::stoi(text) : 0;
      shown.crystals += node["name"] == "textAmountCrystals" ? std::stoi(text) : 0;
    }
    return shown;
  }

  bool Succeeds(const std::string& command) { return game->Ask(command)["ok"]; }

  TemporaryFolder data;
  std::optional<RunningGame> game;
};

TEST_F(KeysGameTest, PaysWhatTheBoxesShowAndOffersOneMoreSet) {
  Start(3);
  game->Await("expect screen Gifts");
  OpenBoxes(0, 2);
  TapBox(0);
  game->Do("key back");
  game->Do("wait 1");
  game->Do("expect screen Gifts");
  game->Do("expect keys 1");
  OpenBoxes(2, 4);

  for (const auto& [seconds, keys] : {std::pair(1, 0), std::pair(7, 3)}) {
    game->Do("tap buttonGetMoreKeys");
    game->Do(fmt::format("wait {}", seconds));
    game->Do("tap adClose");
    game->Do("wait 2");
    game->Do(fmt::format("expect keys {}", keys));
  }
  OpenBoxes(3, 7);
  EXPECT_FALSE(Succeeds("tap buttonGetMoreKeys"));

  const Winnings shown = Shown();
  EXPECT_GT(shown.gold, 0);
  game->Do(fmt::format("expect gold {}", shown.gold));
  game->Do(fmt::format("expect crystals {}", shown.crystals));
  game->Do("tap buttonBackText");
  game->Await("expect screen Game", 2);
  game->Quit();
}

// What a counter shows and what its "+N" still announces add up to no more than the player holds,
// and "+N" runs out only when the counter has caught up, even when two boxes pay close together.
TEST_F(KeysGameTest, ACounterCountsOnlyTheCoinsThatHaveLanded) {
  struct Counter {
    const char* amount;
    const char* added;
    const char* held;
    bool announced = false;
  };
  for (const int seed : {1, 2, 3}) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    // Each in a save of its own: a main prize found in an earlier visit is unlocked first.
    TemporaryFolder folder;
    StartIn(folder.Path(), 3, seed);
    game->Await("expect screen Gifts");
    for (int index = 0; index < 3; ++index) {
      TapBox(index);
      game->Do("wait 0.15");
    }
    std::array counters{Counter{"textVcGold", "textVcGoldAdded", "gold"},
                        Counter{"textVc", "textVcAdded", "crystals"}};
    for (int sample = 0; sample < 70; ++sample) {
      game->Do("wait 0.05");
      const auto state = game->Do("state");
      const auto answer = game->Do("ui");
      std::map<std::string, std::string> texts;
      for (const auto& node : answer["nodes"]) {
        texts[node["name"]] = node["text"];
      }
      for (Counter& counter : counters) {
        if (!texts.contains(counter.amount)) {
          continue;
        }
        const int held = state[counter.held];
        const int shown = std::stoi(texts[counter.amount]);
        const int added =
            texts.contains(counter.added) ? std::stoi(texts[counter.added].substr(1)) : 0;
        counter.announced |= added > 0;
        SCOPED_TRACE(
            fmt::format("{} at sample {}: {} +{} of {}", counter.held, sample, shown, added, held));
        // Each of the two counts rounds on its own.
        EXPECT_LE(shown + added, held + 1);
        if (counter.announced && added == 0) {
          EXPECT_EQ(shown, held);
        }
      }
    }
    EXPECT_TRUE(counters[0].announced || counters[1].announced);
    game->Quit();
  }
}

TEST_F(KeysGameTest, OpensNothingWithoutAFullSet) {
  Start(2);
  game->AwaitGameScreen();
  game->Do("tap buttonKeys");
  game->Await("expect screen Gifts");
  TapBox(4);
  game->Do("wait 0.3");
  EXPECT_THAT(game->Do("ui").dump(), testing::HasSubstr("textNotificationMsg"));
  game->Do("expect keys 2");
  game->Do("key back");
  game->Await("expect screen Game", 2);
  game->Quit();
}

TEST_F(KeysGameTest, TheMainPrizeInTheLastBoxSurvivesAHastyExit) {
  constexpr int kVisits = 60;
  for (int seed = 1; seed <= kVisits; ++seed) {
    TemporaryFolder folder;
    StartIn(folder.Path(), 3, seed);
    game->Await("expect screen Gifts");
    OpenBoxes(0, 2);
    const bool foundEarly = Succeeds("tap imageFreeItem");
    TapBox(2);
    game->Do("wait 0.1");
    game->Do("tap buttonBack");
    game->Do("wait 1");
    game->Do("expect screen Gifts");
    if (foundEarly || !Succeeds("tap imageFreeItem")) {
      game->Quit();
      continue;
    }
    EXPECT_FALSE(Succeeds("expect _game_unlocked_item_4 1"));
    game->Do("tap buttonBack");
    game->Await("expect popup UnlockedItem", 5);
    game->Do("expect _game_unlocked_item_4 1");
    game->Quit();
    return;
  }
  FAIL() << "the third box never held the main prize";
}

// Found, the prize is the player's, though the game ends before the screen is left: its unlock and
// its popup come at the next start, once.
TEST_F(KeysGameTest, TheMainPrizeFoundOutlivesAQuitOrAKill) {
  for (const bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "killed" : "quit");
    TemporaryFolder folder;
    ASSERT_TRUE(FindMainPrize(folder.Path())) << "with this seed the first box holds the prize";
    const int gold = game->Do("state")["gold"];
    Stop(kill);

    Restart(folder.Path());
    game->Await("expect popup UnlockedItem");
    for (const char* expected : {"_game_unlocked_item_4 1", "totalUnlockedItems 1", "keys 1"}) {
      game->Do(fmt::format("expect {}", expected));
    }
    game->Do(fmt::format("expect gold {}", gold));
    game->Do("tap buttonBackground");
    game->Await("expect popup None");
    Stop(kill);

    Restart(folder.Path());
    game->AwaitGameScreen();
    game->Do("wait 2");
    game->Do("expect popup None");
    game->Do("expect totalUnlockedItems 1");
    game->Quit();
  }
}

// With the main prize found and three more keys watched for, the next start gives the prize before
// it draws a board, so that no board offers it again.
TEST_F(KeysGameTest, AnOwedMainPrizeIsGivenBeforeTheNextBoard) {
  for (const bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "killed" : "quit");
    TemporaryFolder folder;
    ASSERT_TRUE(FindMainPrize(folder.Path())) << "with this seed the first box holds the prize";
    OpenBoxes(2, 3);
    game->Do("tap buttonGetMoreKeys");
    game->Do("wait 7");
    game->Do("tap adClose");
    game->Do("wait 2");
    game->Do("expect keys 3");
    Stop(kill);

    Restart(folder.Path());
    game->Await("expect popup UnlockedItem");
    game->Do("expect screen Game");
    game->Do("expect _game_unlocked_item_4 1");
    game->Do("tap buttonBackground");
    game->Await("expect popup None");
    game->Do("tap buttonKeys");
    game->Await("expect screen Gifts");
    OpenBoxes(0, 3);
    EXPECT_FALSE(Succeeds("expect _game_giftsMainPrize 4"));
    game->Do("expect totalUnlockedItems 1");
    game->Quit();
  }
}

// A box that is still opening when the game stops has not paid, and keeps its key.
TEST_F(KeysGameTest, ABoxOpeningAsTheGameStopsKeepsItsKey) {
  for (const bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "killed" : "quit");
    TemporaryFolder folder;
    StartIn(folder.Path(), 3);
    game->Await("expect screen Gifts");
    TapBox(4);
    game->Do("wait 0.1");
    Stop(kill);

    Restart(folder.Path());
    game->Await("expect screen Gifts");
    game->Do("expect keys 3");
    game->Do("expect gold 0");
    game->Do("expect crystals 0");
    game->Quit();
  }
}

}  // namespace
}  // namespace gb::test
