#include "data/configuration/storage_compatibility.h"

#include <gmock/gmock.h>

#include <functional>

#include "data/containers/container_formatters.h"
#include "data/data_fixture.h"
#include "data/providers/device_prefs_data_provider.h"
#include "framework/config/config_tools.h"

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
// now, which a patch taken earlier may have migrated.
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
      {"another stored form",
       [](auto& node) {
         Cloud(node).dataContainerDefinitionHistory.front().serializationFormat =
             SerializationFormat::Json;
       },
       "no longer read its stored form"},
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
       [](auto& node) { Cloud(node).savingMode = SavingMode::Aggresive; },
       "no longer read its stored form", json},
      {"before a migration, the migrated form alone",
       [](auto& node) { Cloud(node).dataContainerDefinitionHistory = {InJson(kCloudProvider)}; },
       "no longer read its stored form", binary},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    DataConfigNode changed = Shipped();
    test.change(changed);
    const auto refusal = FindUnreadStorage(Shipped(), changed, test.stored);
    if (*test.refusal == '\0') {
      EXPECT_FALSE(refusal) << *refusal;
    } else {
      ASSERT_TRUE(refusal);
      EXPECT_THAT(*refusal, HasSubstr(test.refusal));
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

// The save is migrated by one patch; a later one that no longer reads the migrated form is
// refused, and the one that reads the save stays in force, at the start of every later launch
// too.
TEST_F(PatchedStorageTest, APatchAfterATakenMigrationMustReadTheMigratedForm) {
  Start();
  Set("gold", 50);
  Service().Save("Local");
  ConfigTools::ApplyPatch(LocalPatch(R"({"dataContainerDefinitionHistory": {"1": )" +
                                     Json::SerializeToString(InJson()) + "}}"),
                          true);
  const std::string migration = LastPatch();
  ASSERT_FALSE(migration.empty());
  Start();
  EXPECT_EQ(Value("gold"), 50);
  ASSERT_TRUE(ReadStoredForm("0"));
  EXPECT_EQ(ReadStoredForm("0")->serializationFormat, SerializationFormat::Json);

  ConfigTools::ApplyPatch(LocalPatch(R"({"savingMode": "Aggresive"})"), true);
  EXPECT_THAT(log.lines, Contains(HasSubstr("New patch is refused")));
  EXPECT_EQ(LastPatch(), migration);
  for (int launch = 0; launch < 2; ++launch) {
    Start();
    EXPECT_TRUE(Service().IsDataFormatCorrect("Local"));
    EXPECT_EQ(Value("gold"), 50);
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
