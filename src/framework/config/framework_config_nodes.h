#pragma once

#include "framework/config/config_node.h"

namespace gb::Vorlen {

/// How the registry starts. The implementations of the configurable services stand beside these
/// fields, in the subtree "servicesConfig", which is read by key.
class ServicesFacadeConfigNode final : public ConfigNode {
 public:
  static constexpr const char* kConfigKey = "servicesFacade";

  bool initializeCoreAutomatically = true;
  std::string remoteConfigHandlerTypeName = "Vorlen.Initialization.PluginsRemoteConfigHandler";
  /// Lets a handler that can be awaited finish before the services start.
  bool waitForRemoteConfig = false;
  OrderedMap<std::string, std::string> servicesConfig;
  /// Full names of services whose failure does not fail the start.
  std::vector<std::string> ignoredInitializationFailureTypes;

  std::string Key() const override { return kConfigKey; }

  static void Describe(TypeBuilder<ServicesFacadeConfigNode>& type) {
    using Node = ServicesFacadeConfigNode;
    type.Name("Vorlen.Config.ServicesFacadeConfigNode");
    type.Field("initializeCoreAutomatically", &Node::initializeCoreAutomatically);
    type.Field("remoteConfigHandlerTypeName", &Node::remoteConfigHandlerTypeName);
    type.Field("waitForRemoteConfig", &Node::waitForRemoteConfig);
    type.Field("servicesConfig", &Node::servicesConfig);
    type.Field("ignoredInitializationFailureTypes", &Node::ignoredInitializationFailureTypes);
  }
};

/// See `Exceptions`.
class DiagnosticsConfig final : public ConfigNode {
 public:
  static constexpr const char* kConfigKey = "diagnostics";

  bool throwExceptions = true;

  std::string Key() const override { return kConfigKey; }

  static void Describe(TypeBuilder<DiagnosticsConfig>& type) {
    type.Name("Vorlen.Config.DiagnosticsConfig");
    type.Field("throwExceptions", &DiagnosticsConfig::throwExceptions);
  }
};

}  // namespace gb::Vorlen
