// Measures the real program through its script driver. Each figure is a counter, and the label
// says what it should be.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>

#include "harness/running_game.h"

namespace gb::test {
namespace {

constexpr int kDefaultQuality = 1;
constexpr int kHighestQuality = 4;
constexpr int kShopObjects = 80;
constexpr double kFramesPerSecond = 60;

// Runs the work once, on a clock that changes of the system time cannot move.
double SecondsTakenBy(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A late game whose belt feeds the machine every kind of object, with nothing to interrupt it.
class BusyGame {
 public:
  // All the saved values are written before the game is started on the folder, so that it finds
  // them when it loads.
  BusyGame(int quality, int objectsAtOnce) {
    PrepareLateGameSave(data_.Path());
    for (int id = 0; id < kShopObjects; ++id) {
      PrepareSave(data_.Path(), fmt::format("_game_unlocked_item_{}", id), "1");
    }
    PrepareSave(data_.Path(), "autoShredTimeLeft", "100000");
    PrepareSave(data_.Path(), "ppSettingsQualityGame", std::to_string(quality));
    // The save holds the extra objects only: two at once are written as 1, and one as 0.
    PrepareSave(data_.Path(), "_game_upgrade_multiple_shred", std::to_string(objectsAtOnce - 1));
    game_.emplace(data_.Path(), std::vector<std::string>{"--outside", "ads=empty"});
    game_->AwaitGameScreen();
    Play(5);
    game_->Do("stats");
  }

  RunningGame* operator->() { return &*game_; }

  // Waits one second at a time and looks at the view after each, so that a popup holds the play up
  // for about a second at most instead of for the rest of the run.
  void Play(int seconds) {
    for (; seconds > 0; --seconds) {
      game_->Do("wait 1");
      if (game_->Do("state")["view"] == "Popup") {
        game_->Do("key back");
      }
    }
  }

 private:
  // Declared before the game, so that the folder outlives it: members are destroyed in reverse
  // order.
  TemporaryFolder data_;
  std::optional<RunningGame> game_;
};

void UpdateWithTwoObjectsAtHighestQuality(benchmark::State& state) {
  BusyGame game(kHighestQuality, 2);
  for (auto _ : state) {
    game.Play(120);
  }
  // The figures come from the program's own percentiles. The time that the benchmark library
  // reports also covers the exchange of commands with the driver.
  const auto stats = game->Do("stats");
  state.counters["p50_ms"] = stats["update_ms_p50"].get<double>();
  state.counters["p99_ms"] = stats["update_ms_p99"].get<double>();
  state.SetLabel("goal: p99 <= 2 ms");
}

void HeadlessPlay(benchmark::State& state) {
  constexpr int kSeconds = 120;
  BusyGame game(kDefaultQuality, 1);
  for (auto _ : state) {
    // Game seconds over real ones: 120 seconds played in 6 give 20, which just meets the goal.
    state.counters["times_real_time"] = kSeconds / SecondsTakenBy([&] { game.Play(kSeconds); });
  }
  state.SetLabel("goal: >= 20");
}

void DrawWhileShredding(benchmark::State& state) {
  BusyGame game(kDefaultQuality, 1);
  game->Do("draw on");
  for (auto _ : state) {
    game.Play(15);
  }
  const auto stats = game->Do("stats");
  state.counters["p50_ms"] = stats["draw_ms_p50"].get<double>();
  state.counters["draw_calls"] = stats["draw_calls"].get<double>();
  state.counters["triangles"] = stats["triangles"].get<double>();
  state.SetLabel("goal: <= 16 ms, 100 calls, 25000 triangles");
}

/// The scripted clock skips the boot's and the intro's waits, so what is left is work.
void LaunchToTheGameScreen(benchmark::State& state) {
  const TemporaryFolder data;
  for (auto _ : state) {
    // Held outside the timed work, so that the game can still be asked for its frames afterwards
    // and its shutdown is not counted.
    std::optional<RunningGame> game;
    state.counters["work_s"] = SecondsTakenBy([&] {
      game.emplace(data.Path());
      game->AwaitGameScreen();
      game->Do("draw on");
      game->Do("wait 0.02");
    });
    // Turns frames into the time a player would have waited: 300 frames at 60 a second make 5 s.
    state.counters["waits_s"] = game->Do("stats")["frames"].get<double>() / kFramesPerSecond;
  }
  state.SetLabel("goal: work <= 1 s");
}

void MemoryOverAnHour(benchmark::State& state) {
  BusyGame game(kDefaultQuality, 1);
  for (auto _ : state) {
    for (int minutes = 10; minutes <= 60; minutes += 10) {
      // Ten minutes of play come before each reading, so the six counters run from `mb_at_10min`
      // to `mb_at_60min` and show growth over the hour.
      game.Play(600);
      game->Do("stats");
      game->Do("calls");
      state.counters[fmt::format("mb_at_{}min", minutes)] = game->ResidentMegabytes();
    }
  }
  state.SetLabel("goal: <= 150 MB, flat");
}

// Fixes the count at one. Otherwise the library would choose it, and each further iteration would
// play on for minutes in a game that is already under way.
void Once(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(UpdateWithTwoObjectsAtHighestQuality)->Apply(Once);
BENCHMARK(HeadlessPlay)->Apply(Once);
BENCHMARK(DrawWhileShredding)->Apply(Once);
BENCHMARK(LaunchToTheGameScreen)->Apply(Once);
BENCHMARK(MemoryOverAnHour)->Apply(Once);

}  // namespace
}  // namespace gb::test
