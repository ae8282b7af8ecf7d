#pragma once

#include <string>

#include "platform/sdk/sdk_lookup.h"
#include "platform/sdk/store_sdk.h"

namespace gb::Vorlen::CrossPromo {

struct AdFilterArgs {
  std::string bundleId;
  std::string name;
};

class IAdFilter {
 public:
  virtual ~IAdFilter() = default;
  virtual bool CanShowAd(const AdFilterArgs& args) const = 0;
};

/// Rejects the ads of games that are installed. Where that cannot be known, it accepts.
class LocalAdFilter final : public IAdFilter {
 public:
  bool CanShowAd(const AdFilterArgs& args) const override {
    const auto* store = platform::FindSdk<platform::StoreSdk>();
    return !store || !store->IsInstalled(args.bundleId);
  }
};

/// Accepts every ad: for development, where every promoted game may well be installed.
class EditorAdFilter final : public IAdFilter {
 public:
  bool CanShowAd(const AdFilterArgs&) const override { return true; }
};

}  // namespace gb::Vorlen::CrossPromo
