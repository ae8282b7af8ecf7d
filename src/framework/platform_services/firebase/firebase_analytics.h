/*
 * Splits analytics in two: an implementation that talks to the SDK, and a service that the
 * framework starts and other code calls. The service has no fields of its own and hands its calls
 * to the IFirebase that FirebaseWrapper gives, so the app instance ID and the subscriptions live
 * in the implementation.
 */
#pragma once

#include "framework/platform_services/firebase/firebase_wrapper.h"
#include "framework/privacy/consent_service_interface.h"

namespace gb::Vorlen::Firebase {

class AndroidFirebase final : public IFirebase {
 public:
  static void Describe(TypeBuilder<AndroidFirebase>& type) {
    type.Name("Vorlen.Firebase.AndroidFirebase").Bases<IFirebase>();
  }

  void LogEvent(const std::string& name, const EventParameters& parameters) override;
  void LogEventOnce(const std::string& name) override;
  void SetConsent(bool granted) override;
  void SetUserId(const std::string& id) override;
  void SetUserPropertyString(const std::string& name, const std::string& value) override;
  void SetSessionTimeoutDuration(std::int64_t seconds) override;
  const std::string& AppInstanceId() const override { return appInstanceId_; }
  // Called with the SDK's answer, but open to others too; the last value wins.
  void SetAppInstanceId(std::string id) override { appInstanceId_ = std::move(id); }

  bool IsInitialized() const override { return isInitialized_; }
  void Initialize() override;
  void Deinitialize() override;

 private:
  // Keeps a second Initialize from doing anything; Deinitialize clears it again.
  bool isInitialized_ = false;
  std::string appInstanceId_;
  // Holds the wait for the core and the consent subscription, so that one Reset ends both.
  LifetimeScope subscriptions_;
};

class FirebaseService final : public CoreService, public IFirebaseService {
 public:
  static void Describe(TypeBuilder<FirebaseService>& type) {
    type.Name("Vorlen.Firebase.FirebaseService").Bases<IFirebaseService>();
    // Initialize may follow consent at once, so the consent service has to be there first.
    type.InitializeAfterServices<Privacy::IConsentService>();
  }

  void LogEvent(const std::string& name, const EventParameters& parameters = {}) override {
    Shared().LogEvent(name, parameters);
  }
  void LogEventOnce(const std::string& name) override { Shared().LogEventOnce(name); }
  void SetConsent(bool granted) override { Shared().SetConsent(granted); }
  void SetUserId(const std::string& id) override { Shared().SetUserId(id); }
  void SetUserPropertyString(const std::string& name, const std::string& value) override {
    Shared().SetUserPropertyString(name, value);
  }
  void SetSessionTimeoutDuration(std::int64_t seconds) {
    Shared().SetSessionTimeoutDuration(seconds);
  }
  const std::string& AppInstanceId() const override { return Shared().AppInstanceId(); }
  void SetAppInstanceId(std::string id) override { Shared().SetAppInstanceId(std::move(id)); }

 private:
  // Asked anew on each call and not stored, so the service uses whichever object the wrapper gives
  // at that moment.
  static IFirebase& Shared() { return FirebaseWrapper::Firebase(); }

  void Initialize() override { Shared().Initialize(); }
  void Deinitialize() override { Shared().Deinitialize(); }
};

}  // namespace gb::Vorlen::Firebase
