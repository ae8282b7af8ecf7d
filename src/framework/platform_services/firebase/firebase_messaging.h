/*
 * Declares the push settings and the service that keeps the last message and the token. Launch
 * extras and SDK callbacks fill these fields and the accessors return references to them, so a
 * caller who needs a message beyond the next one has to copy it.
 */
#pragma once

#include <set>
#include <string>

#include "base/result.h"
#include "framework/config/config_node.h"
#include "framework/platform_services/configuration_import.h"
#include "framework/platform_services/firebase/firebase_services.h"

namespace gb::Vorlen::Firebase {

/// For the platforms' own set-up; the running game does not read it.
struct FirebaseCloudMessagingConfigNode final : ConfigNode, ITrsdkConfigurationImportingConfigNode {
  bool pushManual = false;
  bool developmentForApsEnvironment = false;

  std::string Key() const override { return "firebase"; }
  bool ImportConfigurationFromTrsdk(const ITrsdkConfigurationImporter& importer) override;
  static void Describe(TypeBuilder<FirebaseCloudMessagingConfigNode>& type);
};

class AndroidFirebaseMessagingService final : public CoreService, public IFirebaseMessagingService {
 public:
  // The extra that marks a launch from a message; its value also tells repeats apart.
  static constexpr const char* IntentExtrasMessageID = "google.message_id";

  static void Describe(TypeBuilder<AndroidFirebaseMessagingService>& type);

  const MessageData& LastMessageData() const override { return lastMessageData_; }
  void ClearMessages() override;
  const std::string& PushToken() const override { return pushToken_; }
  // Does nothing: messages come in by themselves through the SDK's event.
  void FetchMessages() override {}
  void ManualRegisterNotification() override;

 private:
  void Initialize() override;
  void Deinitialize() override { receiver_.Reset(); }

  void ProcessIntentExtras(const std::optional<platform::SdkTexts>& extras);
  void OnMessageReceived(const std::string& json);
  void OnTokenFetched(const Result<std::string>& token);

  // Grows by one ID for each new launch message and is not cleared.
  std::set<std::string> processedNotifications_;
  MessageData lastMessageData_;
  std::string pushToken_;
  LifetimeScope receiver_;
};

}  // namespace gb::Vorlen::Firebase
