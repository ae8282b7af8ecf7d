/*
 * Passes events, user data and consent on to the analytics SDK. Initialize asks for the app
 * instance ID and starts following consent; Deinitialize ends the subscriptions and lets
 * Initialize run again.
 */
#include "framework/platform_services/firebase/firebase_analytics.h"

#include "framework/platform_services/firebase/follow_consent.h"
#include "framework/utility/on_main_thread.h"
#include "platform/device/device.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::Vorlen::Firebase {

using platform::AnalyticsSdk;
using platform::TellSdk;

void AndroidFirebase::Initialize() {
  if (std::exchange(isInitialized_, true)) {
    return;
  }
  // The ID comes through a callback, so AppInstanceId may still be empty after Initialize.
  TellSdk(&AnalyticsSdk::GetAppInstanceId,
          OnMainThread(this, [this](std::string id) { SetAppInstanceId(std::move(id)); }));
  const auto checkConsent = [this] {
    FollowConsent(subscriptions_, [this](bool granted) { SetConsent(granted); });
  };
  if (Core::IsInitialized()) {
    checkConsent();
  } else {
    // Too early to follow consent: the check runs once, when the core reports success.
    Core::InitializationSucceeded.SubscribeOnce(subscriptions_, checkConsent);
  }
}

void AndroidFirebase::Deinitialize() {
  isInitialized_ = false;
  subscriptions_.Reset();
}

void AndroidFirebase::LogEvent(const std::string& name, const EventParameters& parameters) {
  TellSdk(&AnalyticsSdk::LogEvent, name, parameters);
}

void AndroidFirebase::LogEventOnce(const std::string& name) {
  const std::string key = "event_" + name + "_tracked";
  if (platform::Prefs().GetInt(key) == 0) {
    // Marked before it is logged, so a name is not sent again while its key is stored: "open" is
    // kept as event_open_tracked.
    platform::Prefs().SetInt(key, 1);
    LogEvent(name, {});
  }
}

void AndroidFirebase::SetConsent(bool granted) {
  TellSdk(&AnalyticsSdk::SetConsent, granted);
}

void AndroidFirebase::SetUserId(const std::string& id) {
  TellSdk(&AnalyticsSdk::SetUserId, id);
}

void AndroidFirebase::SetUserPropertyString(const std::string& name, const std::string& value) {
  TellSdk(&AnalyticsSdk::SetUserProperty, name, value);
}

void AndroidFirebase::SetSessionTimeoutDuration(std::int64_t seconds) {
  // The SDK takes milliseconds: 1800 seconds become 1800000. A product too large for the type is
  // capped instead of wrapping.
  TellSdk(&AnalyticsSdk::SetSessionTimeoutDuration, SaturatingMultiply(seconds, 1000));
}

}  // namespace gb::Vorlen::Firebase
