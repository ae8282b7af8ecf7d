#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "base/event.h"
#include "framework/core/core_service.h"
#include "platform/sdk/sdk_values.h"

namespace gb::Vorlen::Firebase {

using EventParameters = platform::SdkValues;
using RemoteValues = platform::SdkTexts;
using MessageData = platform::SdkTexts;

/// The consent template of analytics and crash reporting.
inline constexpr const char* UsercentricsID = "42vRvlulK96R-F";

// A failed start of any of these four leaves the framework's start going on without it.

/// Analytics. Events are passed on at all times; consent only sets the SDK's own switch.
class IFirebaseService : public virtual ICoreService {
 public:
  static void Describe(TypeBuilder<IFirebaseService>& type) {
    type.Name("Vorlen.Firebase.IFirebaseService").Bases<ICoreService>().ServiceIdentifyingType();
  }

  virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
  /// Once for this device, whatever the number of runs.
  virtual void LogEventOnce(const std::string& name) = 0;
  virtual void SetConsent(bool granted) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserPropertyString(const std::string& name, const std::string& value) = 0;
  /// Empty until the SDK has reported it.
  virtual const std::string& AppInstanceId() const = 0;
  virtual void SetAppInstanceId(std::string id) = 0;
};

class IFirebaseCrashlyticsService : public virtual ICoreService {
 public:
  static void Describe(TypeBuilder<IFirebaseCrashlyticsService>& type) {
    type.Name("Vorlen.Firebase.IFirebaseCrashlyticsService")
        .Bases<ICoreService>()
        .ServiceIdentifyingType();
  }

  virtual void SetCustomKey(const std::string& key, const platform::SdkValue& value) = 0;
  virtual void LogMessage(const std::string& message) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void LogException(const std::exception& exception) = 0;
  virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
};

/// The remote values. It never fetches unasked, and has no defaults.
///
/// The events and the values belong to the run, and so outlast a restart of the framework.
class IFirebaseRemoteConfigService : public virtual ICoreService {
 public:
  static void Describe(TypeBuilder<IFirebaseRemoteConfigService>& type) {
    type.Name("Vorlen.Firebase.IFirebaseRemoteConfigService")
        .Bases<ICoreService>()
        .ServiceIdentifyingType();
  }

  virtual Event<>& FirebaseRemoteConfigInitializedSuccessful() = 0;
  virtual Event<const RemoteValues&>& RemoteConfigLoadingSucceeded() = 0;
  virtual Event<>& RemoteConfigLoadingFailed() = 0;

  virtual bool IsRemoteConfigInitialized() const = 0;
  /// Whether there is at least one value.
  virtual bool IsRemoteConfigLoaded() const = 0;
  virtual const RemoteValues& RemoteConfig() const = 0;
  virtual void FetchRemoteConfig() = 0;
};

/// Push messages. Of their data only the keys that begin with "tessaro." are kept.
class IFirebaseMessagingService : public virtual ICoreService {
 public:
  static void Describe(TypeBuilder<IFirebaseMessagingService>& type) {
    type.Name("Vorlen.Firebase.IFirebaseMessagingService")
        .Bases<ICoreService>()
        .ServiceIdentifyingType();
  }

  Event<const MessageData&> MessageReceived;
  Event<const std::string&> TokenReceived;

  virtual const MessageData& LastMessageData() const = 0;
  virtual void ClearMessages() = 0;
  /// Empty until it has been received.
  virtual const std::string& PushToken() const = 0;
  virtual void FetchMessages() = 0;
  virtual void ManualRegisterNotification() = 0;
};

}  // namespace gb::Vorlen::Firebase
