#include "data/configuration/storage_compatibility.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "data/containers/container_formatters.h"
#include "data/data_fixture.h"
#include "data/providers/device_prefs_data_provider.h"
#include "framework/config/config_tools.h"
#include "framework/utility/file_utility.h"

namespace gb::Vorlen::Data {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kCloudProvider = "Vorlen.DataPoints.CachedDataPointDataProvider";

DataContainerDefinition InJson(std::string provider = DevicePrefsDataProvider::kTypeName) {
  DataContainerDefinition json = DataContainerDefinition::Default();
  json.providerTypeName = std::move(provider);
  json.serializationFormat = SerializationFormat::Json;
  return json;
}

DataContainerDefinition OnCloud() {
  DataContainerDefinition cloud = DataContainerDefinition::Default();
  cloud.providerTypeName = kCloudProvider;
  return cloud;
}

DataConfigNode Shipped() {
  DataConfigNode node;
  auto cloud = std::make_shared<DataContainerConfiguration>();
  cloud->key = "Cloud";
  cloud->uniqueDataIdentifier = "1";
  cloud->dataContainerDefinitionHistory = {OnCloud()};
  node.dataContainers.push_back(cloud);
  node.defaultDataContainerKey = "Cloud";
  node.defaultCloudDataContainerKey = "Cloud";
  node.profiles = {{"Default", ""}, {"Second", "p2"}};
  return node;
}

DataContainerConfiguration& Cloud(DataConfigNode& node) {
  return *node.FindDataContainer("Cloud");
}

void Add(DataConfigNode& node, const char* key, const char* identifier,
         DataContainerDefinition definition = DataContainerDefinition::Default()) {
  auto added = std::make_shared<DataContainerConfiguration>();
  added->key = key;
  added->uniqueDataIdentifier = identifier;
  added->dataContainerDefinitionHistory = {std::move(definition)};
  node.dataContainers.push_back(added);
}

void MigrateCloudToJson(DataConfigNode& node) {
  Cloud(node).dataContainerDefinitionHistory.push_back(InJson(kCloudProvider));
}

// A patch may change how containers are saved, but never which rows they read, nor let two of
// them read and write the same rows; and it is judged against the form the rows are stored in
// now, which a patch taken earlier may have migrated. Each text is read in its own form, so the
// form of text a patch names for the next write never keeps the save from being read.
TEST(StorageCompatibilityTest, RefusesWhatWouldLeaveTheStoredRowsUnreadOrShared) {
  struct Case {
    const char* name;
    std::function<void(DataConfigNode&)> change;
    const char* refusal;
    StoredForms stored = {};
  };
  const StoredForms json{{"1", InJson(kCloudProvider)}};
  const StoredForms binary{{"1", OnCloud()}};
  const Case cases[] = {
      {"another setting", [](auto& node) { Cloud(node).savingMode = SavingMode::Aggresive; }, ""},
      {"a migration from the stored form", MigrateCloudToJson, ""},
      {"a container of its own", [](auto& node) { Add(node, "Extra", "2"); }, ""},
      {"another identifier", [](auto& node) { Cloud(node).uniqueDataIdentifier = "2"; },
       "stored as '2' in place of '1'"},
      {"a container gone", [](auto& node) { Cloud(node).key = "Other"; }, "'Cloud' is gone"},
      {"another form of text",
       [](auto& node) {
         Cloud(node).dataContainerDefinitionHistory.front().serializationFormat =
             SerializationFormat::Json;
       },
       ""},
      {"another provider",
       [](auto& node) {
         Cloud(node).dataContainerDefinitionHistory = {DataContainerDefinition::Default()};
       },
       "no longer read its stored form"},
      {"a property pinned elsewhere",
       [](auto& node) {
         node.FindDataContainer("Local")->propertiesDefinitions.push_back({.key = "gold"});
       },
       "the property 'gold' would be read from another container"},
      {"another profile prefix", [](auto& node) { node.profiles[1].uniqueIdentifier = "p3"; },
       "profile 'Second'"},
      {"the identifier of the save on the device", [](auto& node) { Add(node, "Extra", "1"); },
       "'Cloud' and 'Extra' would share"},
      {"the identifier of the save on the game host",
       [](auto& node) { Add(node, "Extra", "1", OnCloud()); }, "'Cloud' and 'Extra' would share"},
      {"the identifier of the bookkeeping", [](auto& node) { Add(node, "Extra", "-1"); },
       "'Internal' and 'Extra' would share"},
      {"the key of the save", [](auto& node) { Add(node, "Cloud", "2"); },
       "two containers would have the key 'Cloud'"},
      {"rows that begin as the save's", [](auto& node) { Add(node, "Extra", "1_0"); },
       "share rows, as '1' and '1_0'"},
      {"after a migration, the migration kept", MigrateCloudToJson, "", json},
      {"after a migration, the migrated form alone",
       [](auto& node) { Cloud(node).dataContainerDefinitionHistory = {InJson(kCloudProvider)}; },
       "", json},
      {"after a migration, a harmless patch",
       [](auto& node) { Cloud(node).savingMode = SavingMode::Aggresive; }, "", json},
      {"before a migration, the migrated form alone",
       [](auto& node) { Cloud(node).dataContainerDefinitionHistory = {InJson(kCloudProvider)}; },
       "", binary},
      {"after a migration, another provider",
       [](auto& node) {
         Cloud(node).dataContainerDefinitionHistory = {DataContainerDefinition::Default()};
       },
       "no longer read its stored form", json},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    DataConfigNode changed = Shipped();
    test.change(changed);
    const Result<> judged = FindUnreadStorage(Shipped(), changed, test.stored);
    if (*test.refusal == '\0') {
      EXPECT_TRUE(judged) << judged.GetError().message;
    } else {
      ASSERT_FALSE(judged);
      EXPECT_THAT(judged.GetError().message, HasSubstr(test.refusal));
    }
  }
}

// Every setting that names the container of the game's progress, set to each container, to a
// new one, to none and to nothing, with and without a migration stored: only the container that
// holds the progress will do, or the next save writes it (and uploads it) without it.
TEST(StorageCompatibilityTest, RefusesEverySettingThatWouldReadTheProgressElsewhere) {
  using Setting = std::string DataConfigNode::*;
  const std::pair<const char*, Setting> settings[] = {
      {"defaultDataContainerKey", &DataConfigNode::defaultDataContainerKey},
      {"defaultLocalDataContainerKey", &DataConfigNode::defaultLocalDataContainerKey},
      {"defaultCloudDataContainerKey", &DataConfigNode::defaultCloudDataContainerKey},
  };
  const char* const values[] = {"Local", "Cloud", "Internal", "Extra", "Nope", ""};
  const StoredForms forms[] = {{}, {{"1", InJson(kCloudProvider)}}};
  for (const auto& [name, setting] : settings) {
    for (const char* value : values) {
      for (const StoredForms& stored : forms) {
        SCOPED_TRACE(fmt::format("{} = '{}', {} record", name, value, stored.size()));
        DataConfigNode changed = Shipped();
        Add(changed, "Extra", "2", OnCloud());
        changed.*setting = value;
        const Result<> judged = FindUnreadStorage(Shipped(), changed, stored);
        if (Shipped().*setting == value) {
          EXPECT_TRUE(judged) << judged.GetError().message;
        } else {
          ASSERT_FALSE(judged);
          EXPECT_THAT(judged.GetError().message, HasSubstr(name));
        }
      }
    }
  }
}

class PatchedStorageTest : public DataTest {
 protected:
  static std::string LocalPatch(const std::string& local) {
    return R"({"data": {"dataContainers": {"0": )" + local + "}}}";
  }
  static std::string LastPatch() {
    return platform::Prefs().GetString(ConfigTools::kLastPatchIdKey);
  }
};

// The save is migrated by one patch, which is then lost as an update of the game, a damaged
// file or a later patch loses it, with the record of the stored form kept or lost too: every
// later start reads the migrated save, and the next save writes it in the form now configured.
TEST_F(PatchedStorageTest, ASaveMigratedByAPatchReadsWhenThePatchIsLost) {
  const std::string migration = LocalPatch(R"({"dataContainerDefinitionHistory": {"1": )" +
                                           Json::SerializeToString(InJson()) + "}}");
  const std::pair<const char*, std::function<void()>> losses[] = {
      {"an update", [] { ConfigTools::DropStoredPatch(); }},
      {"the patch file gone",
       [] {
         std::filesystem::remove(Utility::FileUtility::GetGlobalPathToFile(
             ConfigTools::kLastPatchFilename, Utility::TargetDirectory::PersistentDataPath));
       }},
      {"the hash gone", [] { Prefs().SetString(ConfigTools::kPatchedConfigHashKey, ""); }},
      {"a later patch",
       [] { ConfigTools::ApplyPatch(LocalPatch(R"({"savingMode": "Aggresive"})"), true); }},
  };
  for (const auto& [loss, lose] : losses) {
    for (const bool recordLost : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, record {}", loss, recordLost ? "lost" : "kept"));
      ConfigTools::DropStoredPatch();
      Start();
      Set("gold", 50);
      Service().Save("Local");
      ConfigTools::ApplyPatch(migration, true);
      ASSERT_FALSE(LastPatch().empty());
      Start();
      ASSERT_EQ(ReadStoredForm("0")->serializationFormat, SerializationFormat::Json);
      ASSERT_TRUE(Prefs().GetString("chunk_0_0").starts_with("{"));

      lose();
      if (recordLost) {
        Prefs().SetString("Data_StoredForm_0", "");
      }
      EXPECT_TRUE(Prefs().Save());
      Start();
      EXPECT_TRUE(Service().IsDataFormatCorrect("Local"));
      EXPECT_EQ(Value("gold"), 50);
      Set("gold", 60);
      Service().Save("Local");
      EXPECT_FALSE(Prefs().GetString("chunk_0_0").starts_with("{"));
      Start();
      EXPECT_EQ(Value("gold"), 60);
    }
  }
}

// A patch that an earlier build took, and that would read the progress from no container or
// another one, is refused at the start it is in force for, which goes on with the packaged
// configuration at once.
TEST_F(PatchedStorageTest, AStoredPatchThatWouldReadTheProgressElsewhereGivesWayAtTheStart) {
  for (const char* container : {"Nope", "", "Other", "Internal"}) {
    SCOPED_TRACE(container);
    ConfigTools::DropStoredPatch();
    Start();
    Set("gold", 50);
    Service().Save("Local");
    ConfigTools::SetJudge(nullptr);
    ConfigTools::ApplyPatch(
        fmt::format(R"({{"data": {{"defaultDataContainerKey": "{}"}}}})", container), true);
    Data::RegisterTypes();
    ASSERT_FALSE(LastPatch().empty());
    Start();
    EXPECT_EQ(Service().DefaultContainerKey(), "Local");
    EXPECT_EQ(Value("gold"), 50);
    EXPECT_EQ(LastPatch(), "");
  }
}

// The record of the stored form is a row like any other, and may be damaged: it then tells
// nothing, never stops the save from being read, and is mended by the next save.
TEST_F(PatchedStorageTest, ADamagedRecordOfTheStoredFormTellsNothingAndIsMendedByTheNextSave) {
  const char* const damages[] = {
      "{", "[]", "null", "7", R"({"serializationFormat": 7})", R"({"providerTypeName": {"a": 1}})"};
  for (const char* damage : damages) {
    SCOPED_TRACE(damage);
    Start();
    Set("gold", 50);
    Service().Save("Local");
    const auto form = ReadStoredForm("0");
    ASSERT_TRUE(form);
    Prefs().SetString("Data_StoredForm_0", damage);
    EXPECT_TRUE(Prefs().Save());
    EXPECT_FALSE(ReadStoredForm("0"));
    ConfigTools::ApplyPatch(LocalPatch(R"({"savingMode": "Aggresive"})"), true);
    EXPECT_FALSE(LastPatch().empty());
    Start();
    EXPECT_TRUE(Service().IsDataFormatCorrect("Local"));
    EXPECT_EQ(Value("gold"), 50);
    Service().Save("Local");
    ASSERT_TRUE(ReadStoredForm("0"));
    EXPECT_EQ(Json::SerializeToString(*ReadStoredForm("0")), Json::SerializeToString(*form));
    ConfigTools::DropStoredPatch();
  }
}

// Two containers on one identifier would each write their own over the other's rows.
TEST_F(PatchedStorageTest, APatchThatWouldShareTheSavesRowsIsNeverTaken) {
  Start();
  Set("gold", 50);
  Service().Save("Local");
  ConfigTools::ApplyPatch(
      R"({"data": {"dataContainers": {"2": {"key": "Extra", "uniqueDataIdentifier": "0"}}}})",
      true);
  EXPECT_THAT(log.lines, Contains(HasSubstr("'Local' and 'Extra' would share")));
  EXPECT_EQ(LastPatch(), "");
  Start();
  EXPECT_FALSE(Service().HasContainer("Extra"));
  EXPECT_EQ(Value("gold"), 50);
}

}  // namespace
}  // namespace gb::Vorlen::Data
