/*
 * Keeps the remote configuration and offers it as a framework service. FirebaseRemoteConfigService
 * adds no state of its own and passes its calls and events on to the instance that
 * FirebaseRemoteConfigWrapper returns, whereas AndroidFirebaseRemoteConfig holds the values and
 * flags. Stopping the service therefore resets the flags through Deinitialize, while the values
 * remain readable.
 */
#pragma once

#include "framework/platform_services/firebase/firebase_wrapper.h"

namespace gb::Vorlen::Firebase {

class AndroidFirebaseRemoteConfig final : public IFirebaseRemoteConfig {
 public:
  /// In seconds.
  static constexpr std::int64_t MinimumFetchInterval = 3600;

  static void Describe(TypeBuilder<AndroidFirebaseRemoteConfig>& type) {
    type.Name("Vorlen.Firebase.AndroidFirebaseRemoteConfig").Bases<IFirebaseRemoteConfig>();
  }

  bool IsRemoteConfigInitialized() const override { return isInitialized_; }
  // A successful fetch with 0 entries still leaves this false, so it does not tell whether a fetch
  // has ended.
  bool IsRemoteConfigLoaded() const override { return !values_.empty(); }
  // The reference stays valid while the object lives, but the next successful fetch overwrites
  // what it shows. Copy values that must not change.
  const RemoteValues& RemoteConfig() const override { return values_; }
  void FetchRemoteConfig() override;

  bool IsInitialized() const override { return isInitialized_; }
  void Initialize() override;
  /// The values stay.
  void Deinitialize() override;

 private:
  void OnInitialized();
  void OnFetchEnded(bool success);
  void ReportFailure() const;

  RemoteValues values_;
  // Turns true in Initialize, before the SDK has answered, while isInitialized_ waits for the
  // answer.
  bool hasBridge_ = false;
  bool isInitialized_ = false;
  /// No values have been read since `Initialize`.
  bool recentlyInitialized_ = false;
};

class FirebaseRemoteConfigService final : public CoreService, public IFirebaseRemoteConfigService {
 public:
  static void Describe(TypeBuilder<FirebaseRemoteConfigService>& type) {
    type.Name("Vorlen.Firebase.FirebaseRemoteConfigService");
    type.Bases<IFirebaseRemoteConfigService>().RequiredServices<IFirebaseService>();
  }

  Event<>& FirebaseRemoteConfigInitializedSuccessful() override {
    return Shared().FirebaseRemoteConfigInitializedSuccessful;
  }
  Event<const RemoteValues&>& RemoteConfigLoadingSucceeded() override {
    return Shared().RemoteConfigLoadingSucceeded;
  }
  Event<>& RemoteConfigLoadingFailed() override { return Shared().RemoteConfigLoadingFailed; }

  bool IsRemoteConfigInitialized() const override { return Shared().IsRemoteConfigInitialized(); }
  bool IsRemoteConfigLoaded() const override { return Shared().IsRemoteConfigLoaded(); }
  const RemoteValues& RemoteConfig() const override { return Shared().RemoteConfig(); }
  void FetchRemoteConfig() override { Shared().FetchRemoteConfig(); }

 private:
  // Looked up at each call; throws std::runtime_error if no implementation is registered.
  static IFirebaseRemoteConfig& Shared() {
    return FirebaseRemoteConfigWrapper::FirebaseRemoteConfig();
  }

  void Initialize() override { Shared().Initialize(); }
  void Deinitialize() override { Shared().Deinitialize(); }
};

}  // namespace gb::Vorlen::Firebase
