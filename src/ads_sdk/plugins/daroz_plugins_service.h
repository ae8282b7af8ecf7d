/*
 * Holds the configuration, social and system plug-ins as members and hands out pointers to them,
 * so callers must neither delete these nor use them after the service is gone. Initialize starts
 * the configuration before the social plug-in, and Deinitialize stops them in the opposite order.
 * The system plug-in takes part in neither.
 */
#pragma once

#include "ads_sdk/plugins/config.h"
#include "ads_sdk/plugins/social_plugins.h"
#include "ads_sdk/plugins/system_native.h"
#include "framework/logging/logger_configurator.h"
#include "framework/platform_services/plugins/plugins_service.h"
#include "framework/utility/component_host_service.h"

namespace gb::Vorlen::DAROZPlugins {

/// The framework's plug-in service, over the SDK's parameters and the social network.
class DAROZPluginsService final : public CoreService, public IPluginsService {
 public:
  static void Describe(TypeBuilder<DAROZPluginsService>& type) {
    type.Name("Vorlen.DAROZPlugins.DAROZPluginsService").Bases<IPluginsService>();
    type.RequiredServices<IComponentHostService>();
    type.InitializeAfterServices<ILoggerConfiguratorService>();
  }

  Plugins::GameState GameState() const override { return Plugins::GameState::Gameplay; }
  void SetGameState(Plugins::GameState) override { NotImplemented(); }

  Plugins::ISocial* Social() override { return &social_; }
  Plugins::ISystem* System() override { return &system_; }
  Plugins::IConfig* Config() override { return &config_; }

 private:
  void Initialize() override {
    config_.Initialize();
    social_.Initialize();
    // Raised last, so that listeners find the configuration and the social plug-in already
    // initialized.
    Initialized.Raise();
  }

  void Deinitialize() override {
    social_.Deinitialize();
    config_.Deinitialize();
  }

  SystemNative system_;
  DAROZPlugins::Config config_;
  SocialPlugins social_;
};

}  // namespace gb::Vorlen::DAROZPlugins
