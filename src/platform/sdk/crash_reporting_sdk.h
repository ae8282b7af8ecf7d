#pragma once

#include <string>

#include "platform/sdk/sdk_values.h"

namespace gb::platform {

/// The crash reporter.
class CrashReportingSdk {
 public:
  virtual ~CrashReportingSdk() = default;

  virtual void SetCustomKey(const std::string& key, const SdkValue& value) = 0;
  virtual void LogMessage(const std::string& message) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void LogException(const std::string& description) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  /// Records an uncaught exception, and ends the program as one would.
  virtual void Crash(const std::string& message) = 0;
};

}  // namespace gb::platform
