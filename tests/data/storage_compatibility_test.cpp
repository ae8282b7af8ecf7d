#include "data/configuration/storage_compatibility.h"

#include <gmock/gmock.h>

#include <functional>

#include "data/containers/container_formatters.h"
#include "data/providers/device_prefs_data_provider.h"

namespace gb::Vorlen::Data {
namespace {

DataConfigNode Shipped() {
  DataConfigNode node;
  auto cloud = std::make_shared<DataContainerConfiguration>();
  cloud->key = "Cloud";
  cloud->uniqueDataIdentifier = "1";
  cloud->dataContainerDefinitionHistory = {DataContainerDefinition::Default()};
  node.dataContainers = {cloud};
  node.profiles = {{"Default", ""}, {"Second", "p2"}};
  return node;
}

DataContainerConfiguration& Cloud(DataConfigNode& node) {
  return *node.FindDataContainer("Cloud");
}

// A patch may change how containers are saved, but never which rows they read.
TEST(StorageCompatibilityTest, RefusesWhatWouldLeaveTheStoredRowsUnread) {
  struct Case {
    const char* name;
    std::function<void(DataConfigNode&)> change;
    const char* refusal;
  };
  const Case cases[] = {
      {"another setting", [](auto& node) { Cloud(node).savingMode = SavingMode::Aggresive; }, ""},
      {"a migration from the stored form",
       [](auto& node) {
         DataContainerDefinition json = DataContainerDefinition::Default();
         json.serializationFormat = SerializationFormat::Json;
         Cloud(node).dataContainerDefinitionHistory.push_back(json);
       },
       ""},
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
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    DataConfigNode changed = Shipped();
    test.change(changed);
    const auto refusal = FindUnreadStorage(Shipped(), changed);
    if (*test.refusal == '\0') {
      EXPECT_FALSE(refusal) << *refusal;
    } else {
      ASSERT_TRUE(refusal);
      EXPECT_THAT(*refusal, testing::HasSubstr(test.refusal));
    }
  }
}

}  // namespace
}  // namespace gb::Vorlen::Data
