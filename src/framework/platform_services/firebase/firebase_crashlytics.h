/*
 * Forwards crash reporting calls to the SDK and ties the collection switch to the player's
 * consent. Initialize subscribes through FollowConsent, whose answers go to
 * SetCrashlyticsCollectionEnabled, and Deinitialize drops the subscription.
 */
#pragma once

#include "framework/platform_services/firebase/firebase_services.h"
#include "framework/platform_services/firebase/follow_consent.h"
#include "platform/sdk/crash_reporting_sdk.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::Vorlen::Firebase {

/// Everything is passed on at all times; consent only switches the collection.
class AndroidFirebaseCrashlyticsService final : public CoreService,
                                                public IFirebaseCrashlyticsService {
 public:
  static void Describe(TypeBuilder<AndroidFirebaseCrashlyticsService>& type) {
    type.Name("Vorlen.Firebase.AndroidFirebaseCrashlyticsService");
    type.Bases<IFirebaseCrashlyticsService>().RequiredServices<IFirebaseService>();
  }

  void SetCustomKey(const std::string& key, const platform::SdkValue& value) override {
    platform::TellSdk(&Sdk::SetCustomKey, key, value);
  }
  void LogMessage(const std::string& message) override {
    platform::TellSdk(&Sdk::LogMessage, message);
  }
  void SetUserId(const std::string& id) override { platform::TellSdk(&Sdk::SetUserId, id); }
  void LogException(const std::exception& exception) override {
    // Only the text of what() is passed on; the exception's type is not.
    platform::TellSdk(&Sdk::LogException, exception.what());
  }
  // Also open to direct callers, whose choice lasts until consent is reported again.
  void SetCrashlyticsCollectionEnabled(bool enabled) override {
    platform::TellSdk(&Sdk::SetCollectionEnabled, enabled);
  }

 private:
  using Sdk = platform::CrashReportingSdk;

  void Initialize() override {
    // Collection is left at the SDK's own setting until the first answer comes.
    FollowConsent(subscriptions_,
                  [this](bool granted) { SetCrashlyticsCollectionEnabled(granted); });
  }
  void Deinitialize() override { subscriptions_.Reset(); }

  LifetimeScope subscriptions_;
};

}  // namespace gb::Vorlen::Firebase
