#include "game/save/save_data_manager.h"

#include <gmock/gmock.h>

#include <cmath>

#include "data/data_service_interface.h"
#include "data/register_types.h"
#include "support/core_fixture.h"

namespace gb {
namespace {

using platform::Prefs;
using Store = SaveDataManager;
using Vorlen::Core;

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
  Store::SetLong("long", -5'000'000'000);
  Store::SetFloat("float", 0.1f);
  Store::SetString("text", "null");
  Store::SetBool("bool", true);
  Store::SetInt("two", 2);
  EXPECT_EQ(Store::GetInt("created", 7), 7);
  Store::Save();
  Store::SetInt("unsaved", 1);
  Start();

  EXPECT_EQ(Store::GetLong("long"), -5'000'000'000);
  EXPECT_EQ(Store::GetFloat("float"), 0.1f);
  EXPECT_EQ(Store::GetString("text"), "null");
  EXPECT_EQ(Store::GetInt("created", 8), 7);
  EXPECT_EQ(Store::Peek("long"), Store::StoredValue("-5000000000"));
  EXPECT_EQ(Store::Peek("bool"), Store::StoredValue(std::int64_t{1}));
  EXPECT_EQ(Store::Peek("unsaved"), std::nullopt);
  EXPECT_FALSE(Store::GetBool("two", true));
  EXPECT_EQ(Store::GetLong("text", 3), 3);
  EXPECT_EQ(Store::GetFloat("two", 4), 4);

  // A soft save takes every container to the disk, and the device's keys after them.
  Store::SetInt("soft", 3);
  Prefs().SetInt("device", 4);
  Store::SoftSave();
  Step(2);
  Start();
  EXPECT_EQ(Store::GetInt("soft"), 3);
  EXPECT_EQ(Prefs().GetInt("device", 0), 4);

  Store::DeleteAll();
  Start();
  EXPECT_EQ(Store::Peek("long"), std::nullopt);
}

TEST_F(SaveDataManagerTest, ADeviceKeyWinsAndLeavesTheDiskOnlyWithItsValueInTheContainer) {
  Start();
  Store::SetInt("read", 1);
  Store::Save();
  Prefs().SetInt("read", 2);
  Prefs().SetInt("written", 2);
  EXPECT_TRUE(Prefs().Save());
  std::vector<std::string> saved;
  Core::Data()->WillSaveContainer.Subscribe(world.Root(),
                                            [&](const std::string& key) { saved.push_back(key); });
  EXPECT_EQ(Store::GetInt("read"), 2);
  Store::SetInt("written", 3);
  EXPECT_EQ(saved, std::vector<std::string>(2, "Cloud"));

  Start();
  EXPECT_FALSE(Prefs().HasKey("read") || Prefs().HasKey("written"));
  EXPECT_EQ(Store::GetInt("read"), 2);
  EXPECT_EQ(Store::GetInt("written"), 3);
}

TEST_F(SaveDataManagerTest, ADeviceKeyOfAnotherTypeIsIgnoredAndNeverReplacesTheSavedValue) {
  Start();
  Store::SetInt("crystals", 5000);
  Store::SetLong("gold", 12'345'678'901);
  Store::SetFloat("chance", 0.5f);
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
      EXPECT_EQ(Store::GetInt("crystals"), 5000);
      EXPECT_EQ(Store::GetLong("gold"), 12'345'678'901);
      EXPECT_EQ(Store::GetFloat("chance"), 0.5f);
      EXPECT_EQ(Store::GetString("name"), "saved");
      EXPECT_FALSE(Prefs().HasKey(key));
      Store::Save();
    }
  }
  EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("'crystals' cannot be read")));
}

TEST_F(SaveDataManagerTest, ValuesWaitOnTheDeviceUntilTheContainerHasLoaded) {
  Store::SetInt("without service", 1);
  Store::Save();
  Start(false);
  Store::SetLong("without container", 2);
  EXPECT_EQ(Store::GetInt("without service"), 1);
  EXPECT_TRUE(Prefs().HasKey("without service"));

  Core::Data()->InitializeDataContainer("Cloud");
  EXPECT_EQ(Store::GetLong("without container"), 2);
  EXPECT_FALSE(Prefs().HasKey("without container"));
}

TEST_F(SaveDataManagerTest, AContainerThatWasStoppedLeavesNothingOnTheDeviceToWinLater) {
  Start();
  Store::SetInt("gold", 1);
  Store::Save();
  Core::Data()->DeinitializeDataContainer("Cloud");
  Store::SetInt("gold", Store::GetInt("gold") + 1);
  Store::Save();
  EXPECT_EQ(Store::GetInt("gold"), 2);
  Start();
  EXPECT_EQ(Store::GetInt("gold"), 1);
}

}  // namespace
}  // namespace gb
