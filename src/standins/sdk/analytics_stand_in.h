#pragma once

#include "platform/sdk/analytics_sdk.h"
#include "standins/stand_in.h"

namespace gb::standins {

class AnalyticsStandIn final : public StandIn, public platform::AnalyticsSdk {
 public:
  explicit AnalyticsStandIn(Outside& outside) : StandIn(outside, "analytics") {}

  void GetAppInstanceId(std::function<void(std::string)> received) override {
    // This call leaves no record, unlike the others here.
    Later([this, received] { received(LastingId()); });
  }
  void LogEvent(const std::string& name, const platform::SdkValues& parameters) override {
    Record("logEvent", Named(name, parameters));
  }
  void SetConsent(bool granted) override { Record("setConsent", {{"granted", granted}}); }
  void SetUserId(const std::string& id) override { Record("setUserId", {{"id", id}}); }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    Record("setUserProperty", {{"name", name}, {"value", value}});
  }
  void SetSessionTimeoutDuration(std::int64_t milliseconds) override {
    Record("setSessionTimeoutDuration", {{"milliseconds", milliseconds}});
  }
};

}  // namespace gb::standins
