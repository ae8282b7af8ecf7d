#pragma once

#include <cstdint>
#include <functional>

#include "base/result.h"
#include "platform/sdk/sdk_values.h"

namespace gb::platform {

/// The remote configuration service. It answers later, on any thread.
class RemoteConfigSdk {
 public:
  virtual ~RemoteConfigSdk() = default;

  virtual void Initialize(std::int64_t minimumFetchSeconds, std::function<void()> succeeded) = 0;
  virtual void Fetch(std::function<void(bool success)> ended) = 0;
  /// The values of the last fetch. Fails when the SDK was initialized again meanwhile.
  virtual Result<SdkTexts> GetConfigEntries() = 0;
};

}  // namespace gb::platform
