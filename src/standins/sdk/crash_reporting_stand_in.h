/*
 * Records what the game reports to its crash service. Crash is the exception: it keeps the
 * message, logs it and really ends the process.
 */
#pragma once

#include <cstdlib>

#include "base/diagnostics.h"
#include "platform/sdk/crash_reporting_sdk.h"
#include "standins/stand_in.h"

namespace gb::standins {

class CrashReportingStandIn final : public StandIn, public platform::CrashReportingSdk {
 public:
  explicit CrashReportingStandIn(Outside& outside) : StandIn(outside, "crashReporting") {}

  void SetCustomKey(const std::string& key, const platform::SdkValue& value) override {
    Record("setCustomKey", {{"key", key}, {"value", value}});
  }
  void LogMessage(const std::string& message) override {
    Record("logMessage", {{"message", message}});
  }
  void SetUserId(const std::string& id) override { Record("setUserId", {{"id", id}}); }
  void LogException(const std::string& description) override {
    Record("logException", {{"description", description}});
  }
  void SetCollectionEnabled(bool enabled) override {
    Record("setCollectionEnabled", {{"enabled", enabled}});
  }
  void Crash(const std::string& message) override {
    // The message has to be kept before the abort, which ends the process without running
    // destructors or returning to the caller.
    Remember({{"lastCrash", message}});
    LogError("Fatal exception: {}", message);
    std::abort();
  }
};

}  // namespace gb::standins
