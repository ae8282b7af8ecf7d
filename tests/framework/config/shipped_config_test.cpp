/*
 * Compares the shipped config.json with the framework's node types, to find settings that the file
 * does not write out. Each node type is serialized with its defaults, and the resulting tree is
 * walked alongside the shipped tree under the same key. The values may differ; what counts is that
 * the keys are there.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "framework/assets/assets_config_node.h"
#include "framework/config/framework_config_nodes.h"
#include "framework/core/activity_service.h"
#include "framework/core/input_service.h"
#include "framework/logging/logger_configurator.h"
#include "framework/platform_services/application_metadata_service.h"
#include "framework/platform_services/facebook/facebook_service.h"
#include "framework/platform_services/firebase/firebase_messaging.h"
#include "framework/platform_services/firebase/firebase_remote_config_node.h"
#include "framework/platform_services/plugins/plugins_remote_config_handler.h"
#include "framework/privacy/consent_service.h"
#include "framework/privacy/usercentrics_consent_view.h"
#include "framework/utility/build_info.h"
#include "support/core_fixture.h"

namespace gb::Vorlen {
namespace {

using testing::ElementsAre;

/// The paths of `expected` that `actual` lacks. Lists are compared by their first element only.
void CollectMissing(const PropertyTree& expected, const PropertyTree* actual,
                    const std::string& path, std::vector<std::string>& missing) {
  // A null `actual` means that nothing was found at this level, so every property is reported.
  // Keys that only `actual` has are not looked at.
  for (const auto& [key, unused] : expected.Properties()) {
    if (!actual || !actual->ContainsKey(key)) {
      missing.push_back(path + key);
    }
  }
  for (const auto& [key, child] : expected.PropertyTrees()) {
    const auto found = actual ? actual->GetPropertyTree(key) : nullptr;
    if (!found) {
      // A plain value in the place of a tree counts as present. If there is neither, the key is
      // reported once, without the paths below it.
      if (!actual || !actual->ContainsPropertyKey(key)) {
        missing.push_back(path + key);
      }
      continue;
    }
    if (child->HasSequentialLayout()) {
      const auto first = child->GetPropertyTree("0");
      const auto firstFound = found->GetPropertyTree("0");
      // If either list is empty there is nothing to compare, and lists of different lengths are
      // accepted.
      if (first && firstFound) {
        CollectMissing(*first, firstFound.get(), path + key + "/0/", missing);
      }
      continue;
    }
    // The path grows with each level, so a key "b" missing in the tree "a" is reported as "a/b"
    // behind the node's own key.
    CollectMissing(*child, found.get(), path + key + "/", missing);
  }
}

class ShippedConfigTest : public CoreTest {
 protected:
  // Takes the defaults from a newly made Node, so a field added to its description fails the test
  // until the shipped file has it too. A missing node does not stop the check: the null is passed
  // on and its keys are listed as missing.
  template <class Node>
  void ExpectWhole(std::string_view key) {
    const auto defaults = Json::SerializeToPropertyTree(Node());
    const auto node = shipped->GetPropertyTree(key);
    EXPECT_TRUE(node) << key;
    std::vector<std::string> missing;
    CollectMissing(*defaults, node.get(), std::string(key) + "/", missing);
    EXPECT_THAT(missing, ElementsAre()) << key;
  }

  // Read straight from the assets, so it does not depend on a configuration that a started core
  // would use.
  const std::shared_ptr<PropertyTree> shipped =
      Json::GetPropertyTreeFromJson(*ReadFile(AssetPath("resources/Core/config.json")));
};

TEST_F(ShippedConfigTest, WritesEveryFrameworkNodeWhole) {
  ExpectWhole<ServicesFacadeConfigNode>(ServicesFacadeConfigNode::kConfigKey);
  ExpectWhole<DiagnosticsConfig>(DiagnosticsConfig::kConfigKey);
  ExpectWhole<InputConfig>(InputConfig::kConfigKey);
  ExpectWhole<ActivityConfig>(ActivityConfig::kConfigKey);
  ExpectWhole<LoggerConfiguratorConfigNode>(
      JsonConfigNode::GetConfigKey<LoggerConfiguratorConfigNode>());
  ExpectWhole<Assets::AssetsConfigNode>(Assets::AssetsConfigNode::kKey);
  ExpectWhole<BuildInfoConfigNode>(BuildInfoConfigNode::kKey);
  ExpectWhole<Privacy::ConsentConfigNode>(Privacy::ConsentConfigNode::kKey);
  ExpectWhole<Privacy::Usercentrics::UsercentricsConfigNode>(
      Privacy::Usercentrics::UsercentricsConfigNode::kKey);
  ExpectWhole<Firebase::FirebaseRemoteConfigConfigNode>(
      Firebase::FirebaseRemoteConfigConfigNode::kKey);
  ExpectWhole<Firebase::FirebaseCloudMessagingConfigNode>("firebase");
  ExpectWhole<Metadata::ApplicationMetadataConfigNode>(
      Metadata::ApplicationMetadataConfigNode::kKey);
  ExpectWhole<Facebook::FacebookConfigNode>(Facebook::FacebookConfigNode::kKey);
  ExpectWhole<Initialization::PluginsRemoteHandlerConfig>(
      Initialization::PluginsRemoteHandlerConfig::kConfigKey);
}

}  // namespace
}  // namespace gb::Vorlen
