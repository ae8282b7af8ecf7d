/*
 * Answers the framework's parameter lookups from the SDK's settings, with nothing to set up or
 * tear down.
 */
#pragma once

#include "ads_sdk/daroz.h"
#include "ads_sdk/plugins/not_implemented.h"
#include "framework/platform_services/plugins/plugins_service.h"

namespace gb::Vorlen::DAROZPlugins {

/// The SDK's parameters. They are never announced as downloaded.
class Config final : public Plugins::IConfig {
 public:
  bool IsConfigDownloaded() const override { return false; }
  void Initialize() override {}
  void Deinitialize() override {}
  bool IsInReview() const override { NotImplemented(); }

  std::string GetParameter(const std::string& key, const std::string& defaultValue) override {
    // An empty value counts as missing, so a parameter set to empty text gives the default as
    // well.
    const std::string value = DAROZ::GetParameter(key);
    return value.empty() ? defaultValue : value;
  }
};

}  // namespace gb::Vorlen::DAROZPlugins
