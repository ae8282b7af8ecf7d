#pragma once

#include <cstdint>
#include <string>

#include "base/event.h"
#include "framework/platform_services/firebase/firebase_services.h"

namespace gb::Vorlen::Firebase {

/// The platform's analytics, behind `IFirebaseService`.
class IFirebase : public virtual Trackable {
 public:
  static void Describe(TypeBuilder<IFirebase>& type) { type.Name("Vorlen.Firebase.IFirebase"); }

  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
  virtual void LogEventOnce(const std::string& name) = 0;
  virtual void SetConsent(bool granted) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserPropertyString(const std::string& name, const std::string& value) = 0;
  virtual void SetSessionTimeoutDuration(std::int64_t seconds) = 0;
  virtual const std::string& AppInstanceId() const = 0;
  virtual void SetAppInstanceId(std::string id) = 0;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
};

/// The platform's remote configuration, behind `IFirebaseRemoteConfigService`.
class IFirebaseRemoteConfig : public virtual Trackable {
 public:
  static void Describe(TypeBuilder<IFirebaseRemoteConfig>& type) {
    type.Name("Vorlen.Firebase.IFirebaseRemoteConfig");
  }

  Event<> FirebaseRemoteConfigInitializedSuccessful;
  Event<const RemoteValues&> RemoteConfigLoadingSucceeded;
  Event<> RemoteConfigLoadingFailed;

  virtual bool IsRemoteConfigInitialized() const = 0;
  virtual bool IsRemoteConfigLoaded() const = 0;
  virtual const RemoteValues& RemoteConfig() const = 0;
  virtual void FetchRemoteConfig() = 0;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
};

// Each is the first registered implementation, made on first use and kept as long as the world, so
// that the start-up handler and the services share it. Both throw when there is none.

struct FirebaseWrapper {
  static IFirebase& Firebase();
};

struct FirebaseRemoteConfigWrapper {
  static IFirebaseRemoteConfig& FirebaseRemoteConfig();
};

}  // namespace gb::Vorlen::Firebase
