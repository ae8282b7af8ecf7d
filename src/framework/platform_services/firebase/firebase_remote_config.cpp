/*
 * Starts the remote configuration SDK, fetches from it and keeps the values read last. The SDK's
 * answers come through OnMainThread to OnInitialized or OnFetchEnded, which update the flags and
 * values before raising an event, so that listeners already see the new state. A fetch needs an
 * earlier Initialize, but not its answer. Where it cannot start, it ends as a failure.
 */
#include "framework/platform_services/firebase/firebase_remote_config.h"

#include "engine/scene/world.h"
#include "framework/logging/log.h"
#include "framework/utility/on_main_thread.h"
#include "platform/sdk/remote_config_sdk.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::Vorlen::Firebase {
namespace {

using platform::RemoteConfigSdk;

void LogStep(const char* step) {
  Log::InfoFormat("AndroidFirebaseRemoteConfig {0}.", step);
}

}  // namespace

void AndroidFirebaseRemoteConfig::Initialize() {
  auto* sdk = platform::FindSdk<RemoteConfigSdk>();
  if (isInitialized_ || !sdk) {
    return;
  }
  // Set before the SDK is called, because OnInitialized drops an answer that finds no bridge.
  hasBridge_ = true;
  recentlyInitialized_ = true;
  sdk->Initialize(MinimumFetchInterval, OnMainThread(this, [this] { OnInitialized(); }));
}

void AndroidFirebaseRemoteConfig::Deinitialize() {
  hasBridge_ = false;
  isInitialized_ = false;
  recentlyInitialized_ = false;
}

void AndroidFirebaseRemoteConfig::OnInitialized() {
  // The answer to a start that has been undone meanwhile would keep the next from asking.
  if (!hasBridge_) {
    return;
  }
  isInitialized_ = true;
  LogStep("OnFirebaseRemoteConfigInitializedSuccessful");
  FirebaseRemoteConfigInitializedSuccessful.Raise();
}

void AndroidFirebaseRemoteConfig::FetchRemoteConfig() {
  LogStep("FetchRemoteConfig");
  auto* sdk = platform::FindSdk<RemoteConfigSdk>();
  if (hasBridge_ && sdk) {
    sdk->Fetch(OnMainThread(this, [this](bool success) { OnFetchEnded(success); }));
  } else {
    // Without a bridge or an SDK no answer would come, so a failure is posted to end the caller's
    // wait.
    World::Current().Post(this, [this] { OnFetchEnded(false); });
  }
}

void AndroidFirebaseRemoteConfig::OnFetchEnded(bool success) {
  auto* sdk = platform::FindSdk<RemoteConfigSdk>();
  if (!success || !sdk) {
    LogStep("OnFetchFailed");
    ReportFailure();
    return;
  }
  LogStep("OnFetchSucceeded");
  LogStep("GetRemoteConfigData");
  const Result<RemoteValues> entries = sdk->GetConfigEntries();
  const bool isFirstReading = std::exchange(recentlyInitialized_, false);
  // A failed reading empties the values, whereas a failed fetch returns above and leaves the
  // former ones in place.
  values_ = entries.ValueOr({});
  if (entries) {
    LogStep("OnFirebaseRemoteConfigFetchedSuccessful");
    RemoteConfigLoadingSucceeded.Raise(values_);
    return;
  }
  Log::WarningFormat("Firebase Remote Config was reinitialized while fetching. Error: {0}",
                     entries.GetError().message);
  if (!isFirstReading) {
    ReportFailure();
  }
}

void AndroidFirebaseRemoteConfig::ReportFailure() const {
  LogStep("OnFirebaseRemoteConfigFetchFailed");
  RemoteConfigLoadingFailed.Raise();
}

}  // namespace gb::Vorlen::Firebase
