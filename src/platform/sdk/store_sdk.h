#pragma once

#include <string>

namespace gb::platform {

/// The device's application stores, and what they have installed.
class StoreSdk {
 public:
  virtual ~StoreSdk() = default;

  /// Opens the link in the store application of that package.
  virtual void Open(const std::string& vendorBundleId, const std::string& storeLink) = 0;
  virtual bool IsInstalled(const std::string& bundleId) const = 0;
};

}  // namespace gb::platform
