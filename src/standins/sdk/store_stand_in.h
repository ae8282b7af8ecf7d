#pragma once

#include <algorithm>

#include "platform/sdk/store_sdk.h"
#include "standins/stand_in.h"

namespace gb::standins {

/// Records what it is asked to open. The switch `installed` says what is on the device.
class StoreStandIn final : public StandIn, public platform::StoreSdk {
 public:
  explicit StoreStandIn(Outside& outside) : StandIn(outside, "store") {}

  void Open(const std::string& vendorBundleId, const std::string& storeLink) override {
    Record("open", {{"vendorBundleId", vendorBundleId}, {"link", storeLink}});
  }

  bool IsInstalled(const std::string& bundleId) const override {
    return !bundleId.empty() && std::ranges::count(GetSwitches().installed, bundleId) > 0;
  }
};

}  // namespace gb::standins
