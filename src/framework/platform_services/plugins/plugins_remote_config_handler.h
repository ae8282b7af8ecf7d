#pragma once

#include "framework/config/config_node.h"
#include "framework/config/remote_config_handler.h"

namespace gb::Vorlen::Initialization {

struct PluginsRemoteHandlerConfig final : ConfigNode {
  static constexpr const char* kConfigKey = "PluginsRemoteHandlerConfig";

  /// The remote parameter whose value is the patch.
  std::string coreDiffKey = "CORE_CONFIG_DIFF";

  std::string Key() const override { return kConfigKey; }

  static void Describe(TypeBuilder<PluginsRemoteHandlerConfig>& type) {
    type.Name("Vorlen.Initialization.PluginsRemoteHandlerConfig");
    type.Field("coreDiffKey", &PluginsRemoteHandlerConfig::coreDiffKey);
  }
};

/// Takes the patch from the plug-in service's parameters, once the services have started and after
/// each download of new ones.
class PluginsRemoteConfigHandler final : public IRemoteConfigHandler {
 public:
  bool IsAwaitable() const override { return false; }
  void Initialize(Action configDownloadedCallback) override;
  void Deinitialize(Action callback) override;

  static void Describe(TypeBuilder<PluginsRemoteConfigHandler>& type) {
    type.Name("Vorlen.Initialization.PluginsRemoteConfigHandler").Bases<IRemoteConfigHandler>();
  }

 private:
  void OnCoreInitialized();
  void FollowParameters();

  std::string coreDiffKey_;
  LifetimeScope listening_;
};

}  // namespace gb::Vorlen::Initialization
