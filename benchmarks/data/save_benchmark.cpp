/*
 * Measures what saving a late game costs, and how much of that the database's own commit takes.
 * Both benchmarks start from one fixture that unlocks items, fills two long leaderboards and saves
 * once. The first then changes a single value and saves through the save manager. The second takes
 * the chunk that the fixture left in the preferences and commits it to a plain database of its
 * own, so the two times can be compared.
 */
#include <benchmark/benchmark.h>

#include "cloud/register_types.h"
#include "data/register_types.h"
#include "engine/scene/world.h"
#include "framework/core/core.h"
#include "framework/register_types.h"
#include "framework/types/reflection_utility.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "platform/database/database.h"
#include "support/temporary_device.h"

namespace gb {
namespace {

constexpr int kPropertyCount = 200;
constexpr int kLeaderboardSize = 1413;
constexpr const char* kChunkKey = "chunk_1_0";

/// The shipped configuration with the progress of a player who has seen everything.
struct LateGame {
  LateGame() {
    // The benchmark library may call a benchmark function several times, so each fixture starts
    // from an empty type registry.
    Vorlen::ReflectionUtility::Clear();
    Vorlen::RegisterCoreTypes();
    Vorlen::Data::RegisterTypes();
    RegisterDataPointTypes();
    Vorlen::Core::Launch();
    for (int id = 0; id < kPropertyCount; ++id) {
      SaveDataManager::SetBool(SaveKeys::UnlockedItem(id), true);
    }
    std::string points;
    // Every entry has four digits and a comma: place 0 gives 9000 and place 1412 gives 9000 - 7060
    // = 1940, so the text is 1413 * 5 = 7065 characters long.
    for (int place = 0; place < kLeaderboardSize; ++place) {
      points += std::to_string(9000 - 5 * place) + ",";
    }
    SaveDataManager::SetString("rankingPoints", points);
    SaveDataManager::SetString("rankingFinalPoints", points);
    SaveDataManager::Save();
  }
  ~LateGame() { Vorlen::Core::Terminate(); }

  // Made before the world and destroyed after it. Both still stand while the destructor's body
  // terminates the core.
  test::TemporaryDevice device;
  World world;
};

void SaveLateGame(benchmark::State& state) {
  const LateGame game;
  std::int64_t gold = 0;
  for (auto _ : state) {
    // A new value each time, so that no save finds its data unchanged.
    SaveDataManager::SetLong(SaveKeys::kGold, ++gold);
    SaveDataManager::Save();
  }
  state.counters["bytes"] = static_cast<double>(platform::Prefs().GetString(kChunkKey).size());
}

void CommitTheSameBytes(benchmark::State& state) {
  LateGame game;
  std::string bytes = platform::Prefs().GetString(kChunkKey);
  platform::Database database(game.device->Paths().persistentData + "/bare.db");
  database.MakeDurable(platform::Journal::Rollback);
  database.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
  for (auto _ : state) {
    // Flipping the lowest bit of the last byte makes each commit differ from the one before while
    // the size stays the same. `back()` needs at least one byte.
    bytes.back() ^= 1;
    database.InTransaction(
        [&] { database.Run("INSERT OR REPLACE INTO prefs VALUES('chunk', ?)", {bytes}); });
  }
}

BENCHMARK(SaveLateGame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CommitTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gb
