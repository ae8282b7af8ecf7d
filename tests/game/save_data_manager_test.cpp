/*
 * Checks how game values move between two stores: a cloud container run by the data service, and
 * the device's own preferences, where a key may be left over or wait for the container. The tests
 * write through the manager or straight into either store, let a frame end so that the write
 * happens, then restart the core over the reopened device and read again. What the restart finds
 * is what was really persisted. A leftover on the device beats the container when it is valid for
 * its key, and is ignored with a log line when it is not.
 */
#include "game/save/save_data_manager.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

#include "data/data_service_interface.h"
#include "data/register_types.h"
#include "game/save/save_keys.h"
#include "game/timers/saved_moment.h"
#include "support/core_fixture.h"

namespace gb {
namespace {

using platform::Prefs;
using Store = SaveDataManager;
using Vorlen::Core;
using Vorlen::NullableString;
using Vorlen::Data::IDataService;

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
    // The old core goes down before the device is reopened, and the new one starts last, so it can
    // read only what was committed. A value set in the container with no frame ended since is gone
    // after this.
    Core::Terminate();
    device.Reopen();
    // The text goes through fmt, so each doubled brace gives one brace and the single pair becomes
    // true or false. With false the service runs, but its container stays unloaded until a test
    // initializes it by name.
    const std::string cloud = fmt::format(
        R"({{"initializeAutomatically": {}, "dataContainerDefinitionHistory":
             [{{"providerTypeName": "Vorlen.Data.DevicePrefsDataProvider"}}]}})",
        loadProgress);
    // A fatal assertion in a helper leaves only the helper: if the core does not start, the test
    // body still runs on without it.
    ASSERT_TRUE(
        StartCore(ShippedNode("data"), R"({"data": {"dataContainers": {"1": )" + cloud + "}}}"));
  }

  /// What the game's save does, with the end of the frame that writes it.
  void Save() {
    // The step belongs to the save: the container is written as the frame ends, so a restart
    // straight after Store::Save could still find the old values.
    Store::Save();
    Step(1);
  }

  // One capture serves the whole test, so its lines add up over all the restarts in it.
  LogCapture log;
};

TEST_F(SaveDataManagerTest, SavedValuesComeBackInTheirStoredForms) {
  Start();
  // Needs more than 32 bits, so a long cut down to an int on the way would show.
  Store::SetLong(Key("long"), -5'000'000'000);
  Store::SetFloat(Key("float"), 0.1f);
  // The word itself must come back as text and not turn into a missing value.
  Store::SetString("text", "null");
  Store::SetBool(Key("bool"), true);
  Store::SetInt(Key("two"), 2);
  // Reading a missing key stores the default given: this read creates it with 7, and the read
  // after the restart gets 7 although it passes 8.
  EXPECT_EQ(Store::GetInt(Key("created"), 7), 7);
  Save();
  // Set after the save and followed by a restart with no frame between, so it must be lost.
  Store::SetInt(Key("unsaved"), 1);
  Start();

  EXPECT_EQ(Store::GetLong(Key("long")), -5'000'000'000);
  EXPECT_EQ(Store::GetFloat(Key("float")), 0.1f);
  EXPECT_EQ(Store::GetString("text"), "null");
  EXPECT_EQ(Store::GetInt(Key("created"), 8), 7);
  // Peek shows the stored form: a long is kept as decimal text, a bool as the integer 1.
  EXPECT_EQ(Store::Peek("long"), Store::StoredValue("-5000000000"));
  EXPECT_EQ(Store::Peek("bool"), Store::StoredValue(std::int64_t{1}));
  EXPECT_EQ(Store::Peek("unsaved"), std::nullopt);
  // A stored 2 is a value, so the default of true is not used, and it does not count as true
  // either.
  EXPECT_FALSE(Store::GetBool(Key("two"), true));
  // The text "null" is no number, so the default of 3 is the answer.
  EXPECT_EQ(Store::GetLong(Key("text"), 3), 3);
  // Read so, and saved so from now on.
  EXPECT_EQ(Store::GetFloat(Key("two"), 4), 2);

  // No frame ends between this and the restart, so the deletion must reach the disk by itself.
  Store::DeleteAll();
  Start();
  EXPECT_EQ(Store::Peek("long"), std::nullopt);
}

TEST_F(SaveDataManagerTest, ADeviceKeyWinsAndLeavesTheDiskOnlyWithItsValueInTheContainer) {
  Start();
  Store::SetInt(Key("read"), 1);
  Save();
  // Written behind the manager's back, as keys left on the device. The first one now has 1 in the
  // container and 2 here.
  Prefs().SetInt("read", 2);
  Prefs().SetInt("written", 2);
  EXPECT_TRUE(Prefs().Save());
  std::vector<std::string> saved;
  // Records each container save, which shows below that reading and setting alone do not write the
  // container within the frame.
  Core::Data()->WillSaveContainer.Subscribe(world.Root(),
                                            [&](const std::string& key) { saved.push_back(key); });
  EXPECT_EQ(Store::GetInt(Key("read")), 2);
  Store::SetInt(Key("written"), 3);
  EXPECT_EQ(Store::GetInt(Key("written")), 3);
  EXPECT_TRUE(saved.empty());
  // Another commit of the device's store before the frame ends keeps the keys, and a kill then
  // finds them.
  EXPECT_TRUE(Prefs().Save());
  // The frame never ended, so the 3 set above is lost with the container's changes. Both keys are
  // still on the device and win again, which gives 2 and 2.
  Start();
  EXPECT_EQ(Store::GetInt(Key("read")), 2);
  EXPECT_EQ(Store::GetInt(Key("written")), 2);
  Store::SetInt(Key("written"), 3);
  // The restart ended the service subscribed to above, so the new one needs its own subscription.
  // The list is still empty here.
  Core::Data()->WillSaveContainer.Subscribe(world.Root(),
                                            [&](const std::string& key) { saved.push_back(key); });
  // Both moves in one save, with whatever else the frame changed.
  Step(1);
  // One entry: a single save of the container carries both keys.
  EXPECT_EQ(saved, std::vector<std::string>(1, "Cloud"));

  Start();
  // The keys are gone from the device by now, so the 2 and 3 read next can only come from the
  // container.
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
  Save();
  // These lambdas capture nothing, which lets them convert to the plain function pointers of the
  // table below.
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
    // The first start meets the leftover. The second follows a save and shows that the ignored
    // value did not get into the container by that way.
    for (int start = 0; start < 2; ++start) {
      Start();
      EXPECT_EQ(Store::GetInt(Key("crystals")), 5000);
      EXPECT_EQ(Store::GetLong(Key("gold")), 12'345'678'901);
      EXPECT_EQ(Store::GetFloat(Key("chance")), 0.5f);
      EXPECT_EQ(Store::GetString("name"), "saved");
      // A refused key is off the device right after the read, while an accepted one stays until
      // the frame's end, when the container holds its value.
      EXPECT_FALSE(Prefs().HasKey(key));
      Save();
    }
  }
  EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("'crystals' cannot be read")));
}

// A property stored under another type than its key's (by hand, or by another make of the game)
// is read where its value converts exactly, and is otherwise ignored with one line; either way the
// next save writes it in the key's type, so that what is set from then on is kept.
TEST_F(SaveDataManagerTest, AValueStoredAsAnotherTypeReadsWhereItConvertsExactlyAndIsReplaced) {
  struct Case {
    const char* key;
    // Puts the value into the container through the data service itself, past the manager, so that
    // it gets a type the manager would not give it.
    std::function<void(IDataService&, const std::string&)> store;
    /// Reads the key, sets it to something else, and answers the two as text.
    std::function<std::string()> read;
    std::function<std::string()> set;
    // The value read and the value set, with a space between. A read of "0" stands for a refused
    // value and goes with one log line.
    const char* expected;
  };
  // The argument's own type picks the property's type: 5000 is stored as an int, std::int64_t{...}
  // as a 64-bit integer. The key does not exist yet, so the default passed to GetProperty becomes
  // its value.
  const auto stored = [](auto value) {
    return [value](IDataService& data, const std::string& key) {
      data.GetProperty<decltype(value)>(key, value, data.DefaultCloudContainerKey());
    };
  };
  const auto asLong = [](const char* key) {
    return [key] { return std::to_string(Store::GetLong(Key(key))); };
  };
  const auto asInt = [](const char* key) {
    return [key] { return std::to_string(Store::GetInt(Key(key))); };
  };
  const auto asFloat = [](const char* key) {
    return [key] { return fmt::format("{}", Store::GetFloat(Key(key))); };
  };
  // Exactness decides each case: 7.0 reads as the int 7, but 0.5 has no whole value and reads as
  // 0. The 64-bit 5'000'000'000 is above the int limit of 2'147'483'647 and reads as 0 too, and so
  // does a word that is no number.
  const Case cases[] = {
      {"goldInt32", stored(5000), asLong("goldInt32"),
       [] { return std::to_string(Store::SetLong(Key("goldInt32"), 5135)); }, "5000 5135"},
      {"goldInt64", stored(std::int64_t{12'345'678'901}), asLong("goldInt64"),
       [] { return std::to_string(Store::SetLong(Key("goldInt64"), 5135)); }, "12345678901 5135"},
      {"goldFloat", stored(0.5f), asLong("goldFloat"),
       [] { return std::to_string(Store::SetLong(Key("goldFloat"), 5135)); }, "0 5135"},
      {"crystalsText", stored(NullableString("999")), asInt("crystalsText"),
       [] { return std::to_string(Store::SetInt(Key("crystalsText"), 1349)); }, "999 1349"},
      {"crystalsWords", stored(NullableString("many")), asInt("crystalsWords"),
       [] { return std::to_string(Store::SetInt(Key("crystalsWords"), 350)); }, "0 350"},
      {"crystalsInt64", stored(std::int64_t{5'000'000'000}), asInt("crystalsInt64"),
       [] { return std::to_string(Store::SetInt(Key("crystalsInt64"), 350)); }, "0 350"},
      {"crystalsFloat", stored(7.0f), asInt("crystalsFloat"),
       [] { return std::to_string(Store::SetInt(Key("crystalsFloat"), 350)); }, "7 350"},
      {"unlockedBool", stored(true),
       [] { return std::to_string(Store::GetBool(Key("unlockedBool"))); },
       [] {
         // The setter's answer is not used here, so the text is fixed. The reads after the later
         // restarts check that it matches what was stored.
         Store::SetBool(Key("unlockedBool"), false);
         return std::string("0");
       },
       "1 0"},
      {"chanceInt", stored(3), asFloat("chanceInt"),
       [] { return fmt::format("{}", Store::SetFloat(Key("chanceInt"), 0.25f)); }, "3 0.25"},
      {"chanceText", stored(NullableString("0.5")), asFloat("chanceText"),
       [] { return fmt::format("{}", Store::SetFloat(Key("chanceText"), 0.25f)); }, "0.5 0.25"},
      {"momentInt64", stored(std::int64_t{638'000'000'000'000'000}),
       [] { return Store::GetString("momentInt64"); },
       [] {
         Store::SetString("momentInt64", "1");
         return std::string("1");
       },
       "638000000000000000 1"},
  };
  Start();
  // All foreign values are stored and saved before the first one is read, so each case finds its
  // own untouched after a restart.
  for (const Case& test : cases) {
    test.store(*Core::Data(), test.key);
  }
  Save();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.key);
    Start();
    const std::string read = test.read();
    const std::string set = test.set();
    Save();
    EXPECT_EQ(read + " " + set, test.expected);
    // The key is searched with its quotes, so that only the lines about this key count. The space
    // in "0 " matters: "0.5 0.25" also starts with a zero, but was read and logs nothing.
    EXPECT_EQ(std::ranges::count_if(log.lines,
                                    [&](const std::string& line) {
                                      return line.find(fmt::format("'{}'", test.key)) !=
                                             std::string::npos;
                                    }),
              std::string(test.expected).starts_with("0 ") ? 1 : 0);
    // The first restart shows that the value set was saved in the new type, the second that
    // reading it changed nothing.
    for (int start = 0; start < 2; ++start) {
      Start();
      EXPECT_EQ(test.read(), set);
    }
  }
}

TEST_F(SaveDataManagerTest, ValuesWaitOnTheDeviceUntilTheContainerHasLoaded) {
  // No Start has run yet, so there is no container to take the value and it waits on the device.
  Store::SetInt(Key("without service"), 1);
  Save();
  Start(false);
  Store::SetLong(Key("without container"), 2);
  EXPECT_EQ(Store::GetInt(Key("without service")), 1);
  // Without a loaded container the read answers from the device and must not take the key away, as
  // the value would then be nowhere.
  EXPECT_TRUE(Prefs().HasKey("without service"));

  Core::Data()->InitializeDataContainer("Cloud");
  EXPECT_EQ(Store::GetLong(Key("without container")), 2);
  // It leaves the device with the container's save, at the frame's end.
  EXPECT_TRUE(Prefs().HasKey("without container"));
  Step(1);
  EXPECT_FALSE(Prefs().HasKey("without container"));
}

TEST_F(SaveDataManagerTest, AContainerThatWasStoppedLeavesNothingOnTheDeviceToWinLater) {
  Start();
  Store::SetInt(Key("gold"), 1);
  Save();
  // From here on the manager still answers with new values, but nothing carries them into the next
  // session.
  Core::Data()->DeinitializeDataContainer("Cloud");
  Store::SetInt(Key("gold"), Store::GetInt(Key("gold")) + 1);
  Save();
  EXPECT_EQ(Store::GetInt(Key("gold")), 2);
  Start();
  // The 2 lived only in that session. Had it been put on the device instead, it would have won
  // over the saved 1 here.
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
  Save();
  // What no build writes, beside a leftover that one could have written.
  Prefs().SetInt("_game_unlocked_item_6", 2);
  Prefs().SetInt("_game_unlocked_item_7", -1);
  Prefs().SetInt("_game_upgrade_damage", 2'147'483'647);
  Prefs().SetString("_game_gold_new", "-5");
  Prefs().SetInt("_game_keys", 4);
  Prefs().SetFloat("_game_chanceToSpawnGoldModifier", -0.5);
  Prefs().SetInt("_game_crystals", 30);
  EXPECT_TRUE(Prefs().Save());
  // The first start meets the leftovers, the second runs on the container alone and must give the
  // same values.
  for (int start = 0; start < 2; ++start) {
    Start();
    EXPECT_TRUE(Store::GetBool(SaveKeys::UnlockedItem(6)));
    EXPECT_TRUE(Store::GetBool(SaveKeys::UnlockedItem(7)));
    EXPECT_EQ(Store::GetInt(SaveKeys::kUpgradeDamage), 12);
    EXPECT_EQ(Store::GetLong(SaveKeys::kGold), 250);
    EXPECT_EQ(Store::GetInt(SaveKeys::kKeys), 2);
    EXPECT_EQ(Store::GetFloat(SaveKeys::kChanceToSpawnGoldModifier), 0.25f);
    EXPECT_EQ(Store::GetInt(SaveKeys::kCrystals), 30);
    // The accepted "_game_crystals" leaves the device only when the frame ends, so the keys are
    // checked after a step.
    Step(1);
    for (const char* key : {"_game_unlocked_item_6", "_game_unlocked_item_7",
                            "_game_upgrade_damage", "_game_gold_new", "_game_crystals"}) {
      EXPECT_FALSE(Prefs().HasKey(key)) << key;
    }
    Save();
  }
  EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("'_game_upgrade_damage' cannot")));

  // Stored so by an older version: read as the nearest possible value, and kept as it is.
  const auto storeAsOlder = [](const NumberKey& key, auto value) {
    IDataService& data = *Core::Data();
    data.GetProperty<decltype(value)>(std::string(key.name), value, data.DefaultCloudContainerKey())
        ->SetValue(value);
  };
  storeAsOlder(SaveKeys::kUpgradeDamage, 2'147'483'647);
  storeAsOlder(SaveKeys::kGold, NullableString("-6437450944"));
  storeAsOlder(SaveKeys::kKeys, 9);
  storeAsOlder(SaveKeys::UnlockedItem(6), 2);
  storeAsOlder(SaveKeys::kChanceToSpawnGoldModifier, 1e30f);
  Save();
  Start();
  // A leftover outside the range is refused, but a value already in the container is pulled to the
  // nearest limit: 2'147'483'647 reads as 1'000'000, -6437450944 gold as 0, and 9 keys as 3.
  EXPECT_EQ(Store::GetInt(SaveKeys::kUpgradeDamage), 1'000'000);
  EXPECT_EQ(Store::GetLong(SaveKeys::kGold), 0);
  EXPECT_EQ(Store::GetInt(SaveKeys::kKeys), 3);
  // A bool is not pulled to the nearest limit: a stored 2 reads as false, not as 1.
  EXPECT_FALSE(Store::GetBool(SaveKeys::UnlockedItem(6)));
  EXPECT_EQ(Store::GetFloat(SaveKeys::kChanceToSpawnGoldModifier), 1.0f);
  // The limit applies to the answer alone. The stored number is still the old one after the read.
  EXPECT_EQ(Store::Peek("_game_upgrade_damage"), Store::StoredValue(std::int64_t{2'147'483'647}));
}

// No value that a read would refuse can be written: each setter stores the nearest value inside
// the key's range, and says what it stored.
TEST_F(SaveDataManagerTest, AValueOutsideItsKeysRangeIsSavedAsTheNearestInside) {
  // Without the container the setters write to the device, so the same limits are checked on both
  // ways.
  for (const bool running : {false, true}) {
    SCOPED_TRACE(running ? "in the container" : "on the device");
    Start(running);
    EXPECT_EQ(Store::SetLong(SaveKeys::kGold, std::numeric_limits<std::int64_t>::max()),
              1'000'000'000'000'000);
    EXPECT_EQ(Store::SetLong(SaveKeys::kAnalyticsGoldTotal, -1), 0);
    EXPECT_EQ(Store::SetInt(SaveKeys::kKeys, 7), 3);
    EXPECT_EQ(Store::SetInt(SaveKeys::kCurrentEnergy, -3), 0);
    EXPECT_EQ(Store::SetFloat(SaveKeys::kChanceToSpawnGoldModifier, 2.5f), 1.0f);
    // NaN has no nearest value, so 0 is stored in its place.
    EXPECT_EQ(Store::SetFloat(SaveKeys::kChanceToSpawnGoldModifier, std::nanf("")), 0.0f);
    EXPECT_EQ(Store::GetLong(SaveKeys::kGold), 1'000'000'000'000'000);
    EXPECT_EQ(Store::GetInt(SaveKeys::kKeys), 3);
    EXPECT_EQ(Store::GetFloat(SaveKeys::kChanceToSpawnGoldModifier), 0.0f);
    Save();
  }
}

// The largest numbers, an infinity in the making, and moments that are none: each leftover is
// ignored with one line, and the saved value stays in force.
TEST_F(SaveDataManagerTest, ALeftoverBeyondWhatTheGameCanCountWithIsIgnored) {
  Start();
  Store::SetLong(SaveKeys::kGold, 250);
  Store::SetLong(SaveKeys::kLegacyGold, 0);
  Store::SetLong(SaveKeys::kAnalyticsGoldTotal, 400);
  Store::SetFloat(SaveKeys::kChanceToSpawnGoldModifier, 0.25f);
  Store::SetString(SaveKeys::kLastTime, "638000000000000000");
  Save();
  const auto text = [](std::string_view key, const char* value) {
    return [key, value] { Prefs().SetString(key, value); };
  };
  // The number 9223372036854775807 fits into 64 bits and parses, so only the range can refuse it.
  // 1e308 fits a double, but becomes infinite as a float.
  const std::pair<const char*, std::function<void()>> leftovers[] = {
      {"gold", text(SaveKeys::kGold, "9223372036854775807")},
      {"legacy gold", text(SaveKeys::kLegacyGold, "9223372036854775807")},
      {"gold told", text(SaveKeys::kAnalyticsGoldTotal, "9223372036854775807")},
      {"chance", [] { Prefs().SetFloat(SaveKeys::kChanceToSpawnGoldModifier, 1e308); }},
      {"moment -1", text(SaveKeys::kLastTime, "-1")},
      {"moment NaN", text(SaveKeys::kLastTime, "NaN")},
      {"moment beyond the calendar", text(SaveKeys::kLastTime, "9223372036854775807")},
  };
  // Each round saves at its end, so the next one starts with its own leftover and the five values
  // in the container.
  for (const auto& [what, write] : leftovers) {
    SCOPED_TRACE(what);
    write();
    EXPECT_TRUE(Prefs().Save());
    Start();
    EXPECT_EQ(Store::GetLong(SaveKeys::kGold), 250);
    EXPECT_EQ(Store::GetLong(SaveKeys::kLegacyGold), 0);
    EXPECT_EQ(Store::GetLong(SaveKeys::kAnalyticsGoldTotal), 400);
    EXPECT_EQ(Store::GetFloat(SaveKeys::kChanceToSpawnGoldModifier), 0.25f);
    EXPECT_EQ(LoadMoment(SaveKeys::kLastTime), DateTime{638'000'000'000'000'000});
    Save();
  }
  EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("'lastTime' cannot be read")));
}

}  // namespace
}  // namespace gb
