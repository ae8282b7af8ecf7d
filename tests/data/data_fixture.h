#pragma once

#include <gmock/gmock.h>

#include <thread>

#include "data/configuration/data_config_node.h"
#include "data/containers/container_formatters.h"
#include "data/data_service_interface.h"
#include "data/providers/device_prefs_data_provider.h"
#include "data/register_types.h"
#include "support/core_fixture.h"

namespace gb::Vorlen::Data {

using platform::Prefs;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Collects the answers to one or more requests.
struct Answers {
  ResultCallback Callback() {
    return [this](bool success) { results.push_back(success); };
  }

  std::vector<bool> results;
};

/// The data service on a configuration that the test shapes before `Start`. It begins with the
/// containers "Local", the default, and "Other", both one binary text, serialized at once.
class DataTest : public CoreTest {
 protected:
  DataTest() {
    Data::RegisterTypes();
    Local().serializeOnThread = false;
    node.dataContainers.push_back(std::make_shared<DataContainerConfiguration>(Local()));
    Other().key = "Other";
    Other().uniqueDataIdentifier = "1";
  }

  DataContainerConfiguration& Local() { return *node.dataContainers[0]; }
  DataContainerConfiguration& Other() { return *node.dataContainers[1]; }
  static DataContainerDefinition& Storage(DataContainerConfiguration& container) {
    return container.dataContainerDefinitionHistory.back();
  }
  static void StorePerProperty(DataContainerConfiguration& container, SerializationFormat format) {
    Storage(container).formatterTypeName = DictionaryContainerFormatter::kTypeName;
    Storage(container).serializationFormat = format;
  }

  /// As a new process would, after a kill: with only what has reached the disk.
  void Start() {
    Core::Terminate();
    device.Reopen();
    ASSERT_TRUE(StartCore("{\"data\":" + Json::SerializeToString(node) + "}"));
    Record(Service().WillSaveContainer, "save ");
    Record(Service().SavingContainerFailed, "failed ");
  }

  static IDataService& Service() { return *Core::Data(); }
  static void Set(const std::string& key, int value, const char* container = "Local") {
    Service().GetProperty<int>(key, 0, container)->SetValue(value);
  }
  /// Creates and moves nothing.
  static std::optional<int> Value(const std::string& key) {
    const Property<int> property = AsTypedProperty<int>(key, Service().FindProperty(key));
    return property ? std::optional(property->Value()) : std::nullopt;
  }

  void Record(KeyEvent& event, const std::string& prefix) {
    event.Subscribe(Lifetime::Forever(),
                    [this, prefix](const std::string& key) { events.push_back(prefix + key); });
  }

  /// Steps until that many answers are there, giving other threads their time.
  void Await(const Answers& answers, std::size_t count) {
    ASSERT_TRUE(RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return answers.results.size() >= count;
        },
        300));
  }

  DataConfigNode node;
  std::vector<std::string> events;
  Answers answers;
  LogCapture log;
};

}  // namespace gb::Vorlen::Data
