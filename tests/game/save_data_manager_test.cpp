#include "game/save/save_data_manager.h"

#include <gmock/gmock.h>

#include <cmath>

#include "data/data_service_interface.h"
#include "data/register_types.h"
#include "game/save/save_keys.h"
#include "support/core_fixture.h"

namespace gb {
namespace {

using platform::Prefs;
using Store = SaveDataManager;
using Vorlen::Core;

/// A number that may take any value.
constexpr NumberKey Key(std::string_view name) {
  return {name, Ranges::kAny};
}

/// The shipped "data" node, with the progress kept on the device alone.
class SaveDataManagerTest : public CoreTest {
 protected:
  SaveDataManagerTest() { Vorlen::Data::RegisterTypes(); }

  /// As a new process would, after a kill.
  void Start(bool loadProgress = true) {
    Core::Terminate();
    device.Reopen();
    const std::string cloud = fmt::format(
        R"({{"initializeAutomatically": {}, "dataContainerDefinitionHistory":
             [{{"providerTypeName": "Vorlen.Data.DevicePrefsDataProvider"}}]}})",
        loadProgress);
    ASSERT_TRUE(
        StartCore(ShippedNode("data"), R"({"data": {"dataContainers": {"1": )" + cloud + "}}}"));
  }

  LogCapture log;
};

TEST_F(SaveDataManagerTest, SavedValuesComeBackInTheirStoredForms) {
  Start();
  Store::SetLong(Key("long"), -5'000'000'000);
  Store::SetFloat(Key("float"), 0.1f);
  Store::SetString("text", "null");
  Store::SetBool(Key("bool"), true);
  Store::SetInt(Key("two"), 2);
  EXPECT_EQ(Store::GetInt(Key("created"), 7), 7);
  Store::Save();
  Store::SetInt(Key("unsaved"), 1);
  Start();

  EXPECT_EQ(Store::GetLong(Key("long")), -5'000'000'000);
  EXPECT_EQ(Store::GetFloat(Key("float")), 0.1f);
  EXPECT_EQ(Store::GetString("text"), "null");
  EXPECT_EQ(Store::GetInt(Key("created"), 8), 7);
  EXPECT_EQ(Store::Peek("long"), Store::StoredValue("-5000000000"));
  EXPECT_EQ(Store::Peek("bool"), Store::StoredValue(std::int64_t{1}));
  EXPECT_EQ(Store::Peek("unsaved"), std::nullopt);
  EXPECT_FALSE(Store::GetBool(Key("two"), true));
  EXPECT_EQ(Store::GetLong(Key("text"), 3), 3);
  EXPECT_EQ(Store::GetFloat(Key("two"), 4), 4);

  // A soft save takes every container to the disk, and the device's keys after them.
  Store::SetInt(Key("soft"), 3);
  Prefs().SetInt("device", 4);
  Store::SoftSave();
  Step(2);
  Start();
  EXPECT_EQ(Store::GetInt(Key("soft")), 3);
  EXPECT_EQ(Prefs().GetInt("device", 0), 4);

  Store::DeleteAll();
  Start();
  EXPECT_EQ(Store::Peek("long"), std::nullopt);
}

TEST_F(SaveDataManagerTest, ADeviceKeyWinsAndLeavesTheDiskOnlyWithItsValueInTheContainer) {
  Start();
  Store::SetInt(Key("read"), 1);
  Store::Save();
  Prefs().SetInt("read", 2);
  Prefs().SetInt("written", 2);
  EXPECT_TRUE(Prefs().Save());
  std::vector<std::string> saved;
  Core::Data()->WillSaveContainer.Subscribe(world.Root(),
                                            [&](const std::string& key) { saved.push_back(key); });
  EXPECT_EQ(Store::GetInt(Key("read")), 2);
  Store::SetInt(Key("written"), 3);
  EXPECT_EQ(saved, std::vector<std::string>(2, "Cloud"));

  Start();
  EXPECT_FALSE(Prefs().HasKey("read") || Prefs().HasKey("written"));
  EXPECT_EQ(Store::GetInt(Key("read")), 2);
  EXPECT_EQ(Store::GetInt(Key("written")), 3);
}

TEST_F(SaveDataManagerTest, ADeviceKeyOfAnotherTypeIsIgnoredAndNeverReplacesTheSavedValue) {
  Start();
  Store::SetInt(Key("crystals"), 5000);
  Store::SetLong(Key("gold"), 12'345'678'901);
  Store::SetFloat(Key("chance"), 0.5f);
  Store::SetString("name", "saved");
  Store::Save();
  const auto text = [](const char* key) { Prefs().SetString(key, "abc"); };
  const auto real = [](const char* key) { Prefs().SetFloat(key, 7.9f); };
  const auto null = [](const char* key) { Prefs().SetFloat(key, std::nanf("")); };
  const std::pair<const char*, void (*)(const char*)> leftovers[] = {
      {"crystals", text}, {"crystals", real}, {"crystals", null}, {"gold", text},
      {"gold", real},     {"chance", text},   {"chance", null},   {"name", real},
  };
  for (const auto& [key, write] : leftovers) {
    SCOPED_TRACE(key);
    write(key);
    EXPECT_TRUE(Prefs().Save());
    for (int start = 0; start < 2; ++start) {
      Start();
      EXPECT_EQ(Store::GetInt(Key("crystals")), 5000);
      EXPECT_EQ(Store::GetLong(Key("gold")), 12'345'678'901);
      EXPECT_EQ(Store::GetFloat(Key("chance")), 0.5f);
      EXPECT_EQ(Store::GetString("name"), "saved");
      EXPECT_FALSE(Prefs().HasKey(key));
      Store::Save();
    }
  }
  EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("'crystals' cannot be read")));
}

TEST_F(SaveDataManagerTest, ValuesWaitOnTheDeviceUntilTheContainerHasLoaded) {
  Store::SetInt(Key("without service"), 1);
  Store::Save();
  Start(false);
  Store::SetLong(Key("without container"), 2);
  EXPECT_EQ(Store::GetInt(Key("without service")), 1);
  EXPECT_TRUE(Prefs().HasKey("without service"));

  Core::Data()->InitializeDataContainer("Cloud");
  EXPECT_EQ(Store::GetLong(Key("without container")), 2);
  EXPECT_FALSE(Prefs().HasKey("without container"));
}

TEST_F(SaveDataManagerTest, AContainerThatWasStoppedLeavesNothingOnTheDeviceToWinLater) {
  Start();
  Store::SetInt(Key("gold"), 1);
  Store::Save();
  Core::Data()->DeinitializeDataContainer("Cloud");
  Store::SetInt(Key("gold"), Store::GetInt(Key("gold")) + 1);
  Store::Save();
  EXPECT_EQ(Store::GetInt(Key("gold")), 2);
  Start();
  EXPECT_EQ(Store::GetInt(Key("gold")), 1);
}

TEST_F(SaveDataManagerTest, ALeftoverOutsideItsKeysRangeIsIgnoredAndAStoredOneReadsInside) {
  Start();
  Store::SetBool(SaveKeys::UnlockedItem(6), true);
  Store::SetBool(SaveKeys::UnlockedItem(7), true);
  Store::SetInt(SaveKeys::kUpgradeDamage, 12);
  Store::SetLong(SaveKeys::kGold, 250);
  Store::SetInt(SaveKeys::kKeys, 2);
  Store::SetFloat(SaveKeys::kChanceToSpawnGoldModifier, 0.25f);
  Store::Save();
  // What no build writes, beside a leftover that one could have written.
  Prefs().SetInt("_game_unlocked_item_6", 2);
  Prefs().SetInt("_game_unlocked_item_7", -1);
  Prefs().SetInt("_game_upgrade_damage", 2'147'483'647);
  Prefs().SetString("_game_gold_new", "-5");
  Prefs().SetInt("_game_keys", 4);
  Prefs().SetFloat("_game_chanceToSpawnGoldModifier", -0.5);
  Prefs().SetInt("_game_crystals", 30);
  EXPECT_TRUE(Prefs().Save());
  for (int start = 0; start < 2; ++start) {
    Start();
    EXPECT_TRUE(Store::GetBool(SaveKeys::UnlockedItem(6)));
    EXPECT_TRUE(Store::GetBool(SaveKeys::UnlockedItem(7)));
    EXPECT_EQ(Store::GetInt(SaveKeys::kUpgradeDamage), 12);
    EXPECT_EQ(Store::GetLong(SaveKeys::kGold), 250);
    EXPECT_EQ(Store::GetInt(SaveKeys::kKeys), 2);
    EXPECT_EQ(Store::GetFloat(SaveKeys::kChanceToSpawnGoldModifier), 0.25f);
    EXPECT_EQ(Store::GetInt(SaveKeys::kCrystals), 30);
    for (const char* key : {"_game_unlocked_item_6", "_game_unlocked_item_7",
                            "_game_upgrade_damage", "_game_gold_new", "_game_crystals"}) {
      EXPECT_FALSE(Prefs().HasKey(key)) << key;
    }
    Store::Save();
  }
  EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("'_game_upgrade_damage' cannot")));

  // Stored so by an older version: read as the nearest possible value, and kept as it is.
  Store::SetInt(SaveKeys::kUpgradeDamage, 2'147'483'647);
  Store::SetLong(SaveKeys::kGold, -6'437'450'944);
  Store::SetInt(SaveKeys::kKeys, 9);
  Store::SetInt(SaveKeys::UnlockedItem(6), 2);
  Store::Save();
  Start();
  EXPECT_EQ(Store::GetInt(SaveKeys::kUpgradeDamage), 1'000'000);
  EXPECT_EQ(Store::GetLong(SaveKeys::kGold), 0);
  EXPECT_EQ(Store::GetInt(SaveKeys::kKeys), 3);
  EXPECT_FALSE(Store::GetBool(SaveKeys::UnlockedItem(6)));
  EXPECT_EQ(Store::Peek("_game_upgrade_damage"), Store::StoredValue(std::int64_t{2'147'483'647}));
}

}  // namespace
}  // namespace gb
