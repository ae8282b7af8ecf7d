#include "stress/decisions.h"

#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <thread>

#include "base/random.h"
#include "harness/running_game.h"

namespace gb::test {
namespace {

using Rows = std::vector<std::pair<const char*, const char*>>;
using Words = std::vector<std::string>;
using Play = std::function<void(RunningGame&)>;

/// A real frame lasts this long; the driver is held to it after the decision, so that a stop comes
/// at a moment of play as it would on a player's machine.
constexpr auto kFrame = std::chrono::milliseconds(16);
constexpr double kFrameSeconds = 1.0 / 60;

/// One decision of the game, played up to the command that makes it. After a stop at a random
/// moment of the next `longestStopMs` of play, the next start must show what was paid, spent,
/// unlocked and owed as one: all of it or none, and nothing twice.
struct Decision {
  const char* name;
  Rows rows;
  Words options;
  /// Before the session of the decision, if it needs one of its own.
  std::function<void(const std::string& folder)> before;
  Play prepare;
  std::string decide;
  int longestStopMs = 300;
  /// Game seconds a frame of the stop's wait, to reach further into a long decision.
  double secondsPerFrame = kFrameSeconds;
  Words nextOptions;
  /// Throws unless the ledger holds at the next start; says what it found.
  std::function<std::string(RunningGame&)> check;
};

std::int64_t NumberOf(const nlohmann::json& value, std::int64_t absent) {
  if (value.is_number()) {
    return value.get<std::int64_t>();
  }
  if (value.is_string() && !value.get<std::string>().empty()) {
    return std::stoll(value.get<std::string>());
  }
  return absent;
}

std::int64_t Saved(RunningGame& game, const std::string& key, std::int64_t absent = 0) {
  return NumberOf(game.Do("get " + key)["value"], absent);
}

void Require(bool holds, const std::string& what) {
  if (!holds) {
    throw std::runtime_error(what);
  }
}

Rows WithPastTutorial(Rows rows) {
  rows.insert(rows.begin(), {{"currentUnlockItemStep", "3"}, {"ppTutorialItemDrag", "1"}});
  return rows;
}

/// Until the game has begun: past the intro, whatever is up.
void AwaitPlay(RunningGame& game) {
  for (int tenth = 0;; ++tenth) {
    const auto state = game.Do("state");
    const std::string screen = state.value("screen", "None");
    if (state.value("scene", "") == "game" && screen != "None" && screen != "Intro") {
      break;
    }
    Require(tenth < 300, "the game never began");
    game.Do("wait 0.1");
  }
  game.Do("wait 1");
}

void OpenSpecialShop(RunningGame& game) {
  game.Await("expect screen Game");
  game.Do("wait 0.5");
  game.Do("tap buttonSlotMachine");
  game.Await("expect screen SlotMachine", 2);
  game.Do("tap buttonSpecialShop");
  game.Await("expect screen SpecialShop", 2);
}

void OpenChallenges(RunningGame& game) {
  game.Await("expect screen Game");
  game.Do("wait 1");
  game.Do("tap buttonChallenges");
  game.Await("expect popup Challenges", 2);
}

/// Crystals before, less what was bought, are the balance; a thing is unlocked if and only if it
/// was paid for.
std::function<std::string(RunningGame&)> CrystalsFor(std::string unlockKey, int price) {
  return [unlockKey, price](RunningGame& game) {
    AwaitPlay(game);
    const std::int64_t crystals = game.Do("state")["crystals"];
    const bool unlocked = Saved(game, unlockKey) == 1;
    const std::string found = fmt::format("crystals {}, {} {}", crystals, unlockKey, unlocked);
    Require(crystals + (unlocked ? price : 0) == 799, found);
    return found;
  };
}

/// A match's entry is spent if and only if its summary is there to claim.
std::string EntrySpentWithItsResult(RunningGame& game) {
  AwaitPlay(game);
  const std::int64_t entries = Saved(game, "challengeFreeEntries", 2);
  const nlohmann::json match = game.Do("get unclaimedMatch")["value"];
  const bool summary = match.is_string() && !match.get<std::string>().empty();
  const std::string found = fmt::format("free entries {}, summary {}", entries, summary);
  Require(entries == (summary ? 1 : 2), found);
  return found;
}

/// From the entry, or from the tap on Play, on: the search, the match and its summary.
Decision MatchDecision(const char* name, bool played, int longestStopMs, double secondsPerFrame) {
  const Words times = {"--remote", "minTimeInIdle=99999", "--now"};
  Words options = times;
  options.emplace_back("2030-01-03T10:00:00Z");
  Words nextOptions = times;
  nextOptions.emplace_back("2030-01-03T10:05:00Z");
  return {.name = name,
          .rows = WithPastTutorial({{"currentSlotMachineStep", "12"},
                                    {"_game_timeInGame", "400"},
                                    {"ppChallengeFirstRun", "0"},
                                    {"FirstChallenge", "0"},
                                    {"challengeState", "2"},
                                    {"challengeFinishTime", "\"640293984000000000\""}}),
          .options = options,
          .prepare =
              [played](RunningGame& game) {
                OpenChallenges(game);
                game.Do("wait 1");
                if (played) {
                  game.Do("tap buttonChallenge");
                  game.Await("tap buttonPlay");
                }
              },
          .decide = played ? "wait 0.0167" : "tap buttonChallenge",
          .longestStopMs = longestStopMs,
          .secondsPerFrame = secondsPerFrame,
          .nextOptions = nextOptions,
          .check = EntrySpentWithItsResult};
}

std::vector<Decision> Decisions() {
  constexpr const char* kNoWelcomeBack = "minTimeInIdle=99999";
  return {
      {.name = "the object that reaches a level",
       .rows = WithPastTutorial({{"_game_shreddedItemsCurrentLevel", "1000"}}),
       // The object is shredded some seconds after it is fed to the machine.
       .prepare =
           [](RunningGame& game) {
             game.AwaitGameScreen();
             game.Do("wait 1");
             game.Do("drag 0.5 0.33 0.5 0.69 0.5");
           },
       .decide = "wait 0.0167",
       .longestStopMs = 2000,
       .secondsPerFrame = 0.1,
       .nextOptions = {"--now", "2030-01-01T10:01:00Z"},
       .check =
           [](RunningGame& game) {
             AwaitPlay(game);
             const auto state = game.Do("state");
             const int level = state["level"];
             const std::int64_t gold = state["gold"];
             const std::int64_t owed = Saved(game, "_game_owedLevelUpGold");
             const std::string found = fmt::format("level {}, gold {}, owed {}", level, gold, owed);
             // The object pays 50, and the level it reaches 550.
             Require(gold + owed == (level == 1 ? 600 : 0) && level <= 1, found);
             return found;
           }},
      {.name = "a sticker bought",
       .rows = WithPastTutorial({{"currentSlotMachineStep", "12"}, {"_game_crystals", "799"}}),
       .prepare = OpenSpecialShop,
       .decide = "tap sticker - Omg/buttonUnlock",
       .nextOptions = {"--now", "2030-01-01T10:01:00Z"},
       .check = CrystalsFor("_game_unlocked_sticker_0", 50)},
      {.name = "a special object bought",
       .rows = WithPastTutorial({{"currentSlotMachineStep", "12"}, {"_game_crystals", "799"}}),
       .prepare = OpenSpecialShop,
       .decide = "tap specialItem - EiffelTower/buttonUnlock",
       .nextOptions = {"--now", "2030-01-01T10:01:00Z"},
       .check = CrystalsFor("_game_unlocked_item_10001", 400)},
      MatchDecision("a match entered, stopped during the search", false, 2000, 0.1),
      MatchDecision("a match played, stopped in it or after it", true, 2500, 1),
      {.name = "three more keys with the gifts' main prize owed",
       .rows = WithPastTutorial(
           {{"currentSlotMachineStep", "12"}, {"_game_timeInGame", "1000"}, {"_game_keys", "3"}}),
       .prepare =
           [](RunningGame& game) {
             game.Await("expect screen Gifts");
             for (const char* box : {"1", "0"}) {
               game.Do(fmt::format("tap Button - Giftbox - {}", box));
               game.Do("wait 0.7");
             }
             game.Do("tap imageFreeItem");
             game.Do("tap Button - Giftbox - 2");
             game.Do("wait 0.7");
             game.Do("tap buttonGetMoreKeys");
             game.Do("wait 7");
           },
       .decide = "tap adClose",
       .longestStopMs = 1500,
       .nextOptions = {"--now", "2030-01-01T10:01:00Z"},
       .check =
           [](RunningGame& game) {
             AwaitPlay(game);
             // No board may be drawn while the prize is still owed.
             for (int tenth = 0; tenth < 50; ++tenth) {
               const bool onGifts = game.Ask("expect screen Gifts")["ok"];
               Require(!onGifts || Saved(game, "_game_unlocked_item_4") == 1,
                       "the gifts opened with their main prize still owed");
               game.Do("wait 0.1");
             }
             const std::int64_t keys = game.Do("state")["keys"];
             const std::string found = fmt::format("keys {}, prize unlocked {}", keys,
                                                   Saved(game, "_game_unlocked_item_4"));
             Require(Saved(game, "_game_unlocked_item_4") == 1 && (keys == 0 || keys == 3), found);
             return found;
           }},
      {.name = "a challenge's start",
       .rows = WithPastTutorial({{"currentSlotMachineStep", "12"}, {"_game_timeInGame", "400"}}),
       .options = {"--now", "2030-01-01T10:00:00Z", "--remote", kNoWelcomeBack},
       .before =
           [](const std::string& folder) {
             RunningGame first(folder, {"--now", "2029-12-29T10:00:00Z"});
             OpenChallenges(first);
             first.Quit();
           },
       .prepare =
           [](RunningGame& game) {
             game.Await("expect screen Game");
             game.Do("wait 1");
           },
       .decide = "tap buttonChallenges",
       .nextOptions = {"--now", "2030-01-01T10:00:06Z", "--remote", kNoWelcomeBack},
       .check =
           [](RunningGame& game) {
             OpenChallenges(game);
             game.Do("wait 1");
             std::string top;
             const auto ui = game.Do("ui");
             for (const auto& node : ui["nodes"]) {
               const std::string path = node["path"];
               if (node["name"] == "textScore" && path.find("Entry - 0/") != std::string::npos) {
                 top = node["text"];
               }
             }
             const std::string found = fmt::format("state {}, first place's points {}",
                                                   Saved(game, "challengeState"), top);
             Require(!top.empty() && top != "0", found + ui.dump().substr(0, 3000));
             return found;
           }},
  };
}

/// Plays the decision and stops the game at once, or quits it, after `stopMs` of play.
void StopAfterDecision(const Decision& decision, const std::string& folder, bool kill, int stopMs) {
  RunningGame game(folder, decision.options);
  decision.prepare(game);
  const int frames = stopMs / static_cast<int>(kFrame.count());
  if (!kill) {
    game.Do(decision.decide);
    game.Do(fmt::format("wait {:.4f}", frames * decision.secondsPerFrame));
    game.Quit();
    return;
  }
  const auto stop = std::chrono::steady_clock::now() + std::chrono::milliseconds(stopMs);
  game.WriteLine(decision.decide);
  // Its answers are never read; the pipe holds far more than these.
  while (std::chrono::steady_clock::now() + kFrame < stop) {
    std::this_thread::sleep_for(kFrame);
    game.WriteLine(fmt::format("wait {:.4f}", decision.secondsPerFrame));
  }
  std::this_thread::sleep_until(stop);
  game.Signal(SIGKILL);
  game.Finish();
}

}  // namespace

void KeepDecisionsWhole(int runs) {
  RandomGenerator random(41);
  int failures = 0;
  for (const Decision& decision : Decisions()) {
    std::map<std::string, int> outcomes;
    for (int run = 0; run < 2 * runs; ++run) {
      const bool kill = run % 2 == 0;
      const int stopMs = random.Range(1, decision.longestStopMs + 1);
      const TemporaryFolder data;
      for (const auto& [key, value] : decision.rows) {
        PrepareSave(data.Path(), key, value);
      }
      if (decision.before) {
        decision.before(data.Path());
      }
      StopAfterDecision(decision, data.Path(), kill, stopMs);
      RunningGame next(data.Path(), decision.nextOptions);
      try {
        ++outcomes[decision.check(next)];
      } catch (const std::runtime_error& broken) {
        ++failures;
        fmt::print("{}: {} after {} ms: {}\n", decision.name, kill ? "a kill" : "a quit", stopMs,
                   broken.what());
      }
      next.Quit();
    }
    fmt::print("{}: {} kills and {} quits\n", decision.name, runs, runs);
    for (const auto& [found, count] : outcomes) {
      fmt::print("  {:4} {}\n", count, found);
    }
  }
  if (failures > 0) {
    throw std::runtime_error(fmt::format("{} stops left a decision in part", failures));
  }
}

}  // namespace gb::test
