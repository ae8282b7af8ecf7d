/*
 * An abstract interface through which the game passes events, user details and consent to the
 * analytics service; the one answer comes back through a callback.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/sdk/sdk_values.h"

namespace gb::platform {

/// The analytics service.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  /// Answers later, on any thread.
  virtual void GetAppInstanceId(std::function<void(std::string id)> received) = 0;
  virtual void LogEvent(const std::string& name, const SdkValues& parameters) = 0;
  virtual void SetConsent(bool granted) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  // In milliseconds: half an hour is 30 * 60 * 1000 = 1,800,000.
  virtual void SetSessionTimeoutDuration(std::int64_t milliseconds) = 0;
};

}  // namespace gb::platform
