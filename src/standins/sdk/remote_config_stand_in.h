#pragma once

#include "platform/sdk/remote_config_sdk.h"
#include "standins/stand_in.h"

namespace gb::standins {

/// Serves fixed values, also without a network, as if from its cache.
class RemoteConfigStandIn final : public StandIn, public platform::RemoteConfigSdk {
 public:
  RemoteConfigStandIn(Outside& outside, platform::SdkTexts values)
      : StandIn(outside, "remoteConfig"), values_(std::move(values)) {
    // A configuration without any value counts as not loaded, so there is always the empty patch.
    values_.Add("CORE_CONFIG_DIFF", "");
  }

  /// Takes effect at the next fetch.
  void Serve(std::string key, std::string value) { values_.Set(std::move(key), std::move(value)); }

  void Initialize(std::int64_t minimumFetchSeconds, std::function<void()> succeeded) override {
    Record("initialize", {{"minimumFetchSeconds", minimumFetchSeconds}});
    Later(std::move(succeeded));
  }
  void Fetch(std::function<void(bool)> ended) override {
    Record("fetch");
    Later([ended] { ended(true); });
  }
  Result<platform::SdkTexts> GetConfigEntries() override { return values_; }

 private:
  platform::SdkTexts values_;
};

}  // namespace gb::standins
