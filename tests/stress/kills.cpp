#include "stress/kills.h"

#include <fmt/core.h>

#include <csignal>
#include <thread>

#include "base/random.h"
#include "harness/running_game.h"

namespace gb::test {
namespace {

constexpr int kLongestLifeMicroseconds = 400'000;
constexpr int kTurnsToEarn = 5;

std::int64_t GoldOf(RunningGame& game) {
  return game.Do("state")["gold"];
}

/// One turn of play that only earns, so gold never falls; the pause saves whatever a reward left
/// unsaved.
void Earn(RunningGame& game, std::int64_t& savedGold) {
  game.Ask("tap adClose");
  if (game.Do("state")["view"] == "Popup") {
    game.Do("key back");
  }
  game.Do("drag 0.5 0.33 0.5 0.69 0.5");
  game.Do("wait 3");
  game.Do("pause");
  savedGold = GoldOf(game);
  game.Do("resume");
}

/// A run killed before it saved any earnings would prove nothing, and a slow build would kill
/// every run so: the kill is only armed once this run has earned and saved.
void EarnFirst(RunningGame& game, std::int64_t loadedGold, std::int64_t& savedGold, int run) {
  for (int turn = 0; savedGold <= loadedGold; ++turn) {
    if (turn == kTurnsToEarn) {
      throw std::runtime_error(
          fmt::format("run {} earned nothing in {} turns of play", run, kTurnsToEarn));
    }
    Earn(game, savedGold);
  }
}

}  // namespace

void SurviveKills(int count) {
  const TemporaryFolder data;
  PrepareLateGameSave(data.Path());
  RandomGenerator random(1);
  std::int64_t firstGold = 0;
  std::int64_t savedGold = 0;
  for (int kills = 0; kills <= count; ++kills) {
    RunningGame game(data.Path(), {"--seed", std::to_string(kills)});
    game.Await("expect screen Game");
    const std::int64_t gold = GoldOf(game);
    if (gold < savedGold) {
      throw std::runtime_error(
          fmt::format("after kill {}: {} gold was saved, but {} loaded", kills, savedGold, gold));
    }
    firstGold = kills == 0 ? gold : firstGold;
    EarnFirst(game, gold, savedGold, kills);

    const std::chrono::microseconds life(random.Range(0, kLongestLifeMicroseconds));
    const std::jthread killer([&] {
      std::this_thread::sleep_for(life);
      game.Signal(SIGKILL);
    });
    try {
      for (;;) {
        Earn(game, savedGold);
      }
    } catch (const GameGone&) {
      // As intended.
    }
  }
  fmt::print("{} kills lost nothing of {} gold earned\n", count, savedGold - firstGold);
}

}  // namespace gb::test
