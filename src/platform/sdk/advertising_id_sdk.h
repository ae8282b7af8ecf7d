#pragma once

#include <functional>
#include <string>

namespace gb::platform {

/// The device's advertising identifier.
class AdvertisingIdSdk {
 public:
  struct Answer {
    bool isLimitAdTrackingEnabled = false;
    std::string id;
    std::string errorMessage;
  };

  virtual ~AdvertisingIdSdk() = default;

  /// Answers once, later, on any thread.
  virtual void FetchAdvertisingIdInfo(std::function<void(Answer)> received) = 0;
};

}  // namespace gb::platform
