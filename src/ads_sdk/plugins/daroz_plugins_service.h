#pragma once

#include "ads_sdk/daroz.h"
#include "ads_sdk/plugins/facebook.h"
#include "framework/logging/logger_configurator.h"
#include "framework/platform_services/plugins/plugins_service.h"
#include "framework/utility/component_host_service.h"

namespace gb::Vorlen::DAROZPlugins {

/// The SDK's parameters. They are never announced as downloaded.
class Config final : public Plugins::IConfig {
 public:
  bool IsConfigDownloaded() const override { return false; }
  void Initialize() override {}
  void Deinitialize() override {}
  bool IsInReview() const override { NotImplemented(); }

  std::string GetParameter(const std::string& key, const std::string& defaultValue) override {
    const std::string value = DAROZ::GetParameter(key);
    return value.empty() ? defaultValue : value;
  }
};

class SocialPlugins final : public Plugins::ISocial {
 public:
  Plugins::IFacebook* Facebook() override { return &facebook_; }
  void Initialize() override { facebook_.Initialize(); }
  void Deinitialize() override { facebook_.Deinitialize(); }

  void OpenSharePanel(const std::vector<std::string>&, const std::string&, Vec2) override {
    NotImplemented();
  }
  void OpenSharePanel(const std::string&, const Texture&, const std::string&) override {
    NotImplemented();
  }

 private:
  DAROZPlugins::Facebook facebook_;
};

/// Implements nothing, and raises none of its events.
class SystemNative final : public Plugins::ISystem {
 public:
  void Initialize() override { NotImplemented(); }
  void Deinitialize() override { NotImplemented(); }
  void CopyToClipboard(const std::string&) override { NotImplemented(); }
  std::string GetDeviceLocalization() const override { NotImplemented(); }
  std::string GetDeviceLanguage() const override { NotImplemented(); }
  std::string GetDeviceTypeString() const override { NotImplemented(); }
  void Vibrate(Plugins::VibrationLevel) override { NotImplemented(); }
  void EnableOnDemandVibration() override { NotImplemented(); }
  void DisableOnDemandVibration() override { NotImplemented(); }
  bool IsOnDemandVibrationEnabled() const override { NotImplemented(); }
};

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
