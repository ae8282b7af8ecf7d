/*
 * Receives push messages and the push token. Messages come in two ways: as extras of the intent
 * that launched the app, read in Initialize, and as JSON from the SDK while the app runs. Both
 * keep only the game's own keys in lastMessageData_ and raise MessageReceived with it. Only launch
 * messages are checked for repeats, by message ID.
 */
#include "framework/platform_services/firebase/firebase_messaging.h"

#include "base/text.h"
#include "platform/sdk/messaging_sdk.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::Vorlen::Firebase {
namespace {

using platform::MessagingSdk;

bool IsGameKey(std::string_view key) {
  return key.starts_with("tessaro.");
}

// Parses in two steps, the message and then the text under "data". A failure in either gives an
// empty optional.
std::optional<platform::SdkValues> DataOf(const std::string& json) {
  const std::optional<platform::SdkValues> message = platform::ParseJsonObject(json);
  return message ? platform::ParseJsonObject(platform::FindText(*message, "data").value_or(""))
                 : std::nullopt;
}

}  // namespace

bool FirebaseCloudMessagingConfigNode::ImportConfigurationFromTrsdk(
    const ITrsdkConfigurationImporter& importer) {
  // The import works on text, so the present flag goes in as "true" or "false"; afterwards
  // anything but "true", in upper or lower case, turns it off.
  std::string text = pushManual ? "true" : "false";
  const bool imported = Import(importer, "FirebaseCloudMessagingConfigNode", "push_manual", text);
  pushManual = EqualsIgnoreCase(text, "true");
  return imported;
}

void FirebaseCloudMessagingConfigNode::Describe(
    TypeBuilder<FirebaseCloudMessagingConfigNode>& type) {
  using Self = FirebaseCloudMessagingConfigNode;
  type.Name("Vorlen.Firebase.FirebaseCloudMessagingConfigNode")
      .Field("pushManual", &Self::pushManual)
      .Field("developmentForApsEnvironment", &Self::developmentForApsEnvironment);
}

void AndroidFirebaseMessagingService::Describe(TypeBuilder<AndroidFirebaseMessagingService>& type) {
  type.Name("Vorlen.Firebase.AndroidFirebaseMessagingService");
  type.Bases<IFirebaseMessagingService>().RequiredServices<IFirebaseService>();
}

void AndroidFirebaseMessagingService::Initialize() {
  auto* sdk = platform::FindSdk<MessagingSdk>();
  if (!sdk) {
    return;
  }
  // Subscribed before the launch extras are handled; without an SDK none of this happens and the
  // token stays empty.
  sdk->MessageReceived.Subscribe(receiver_,
                                 [this](const std::string& json) { OnMessageReceived(json); });
  sdk->FetchToken(
      Guard(receiver_, [this](const Result<std::string>& token) { OnTokenFetched(token); }));
  ProcessIntentExtras(sdk->GetLaunchExtras());
}

void AndroidFirebaseMessagingService::ProcessIntentExtras(
    const std::optional<platform::SdkTexts>& extras) {
  Log::Info("AndroidFirebaseMessagingService::ProcessIntentExtras");
  // Cleared first, so extras that are null or carry no message ID leave no old data behind.
  lastMessageData_.Clear();
  if (!extras) {
    Log::Info("Intent extras null");
    return;
  }
  Log::InfoFormat("Intent extras size: {0}", extras->size());
  // Collected apart and stored only once a message ID is found, since a launch without a message
  // may have extras too.
  MessageData data;
  for (const auto& [key, value] : *extras) {
    Log::InfoFormat("Intent extras {0} = {1}", key, value);
    if (IsGameKey(key)) {
      data.Add(key, value);
    }
  }
  const std::string* messageId = extras->Find(IntentExtrasMessageID);
  if (!messageId) {
    return;
  }
  Log::Info("Intent extras contain message, storing data");
  lastMessageData_ = std::move(data);
  // insert reports true for a new ID only. The set outlives Deinitialize, so reading the same
  // launch extras again stores the data but raises no second event.
  if (processedNotifications_.insert(*messageId).second) {
    Log::Info("Intent extras contain new message, sending event");
    MessageReceived.Raise(lastMessageData_);
  }
}

void AndroidFirebaseMessagingService::OnMessageReceived(const std::string& json) {
  Log::Info("AndroidFirebaseMessagingComponent OnMessageReceived.");
  Log::InfoFormat("Message JSON:\n{0}", json);
  // First of all, or an unreadable message would pay the last one's reward again.
  lastMessageData_.Clear();
  const std::optional<platform::SdkValues> data = DataOf(json);
  if (!data) {
    Log::Error(
        "AndroidFirebaseMessagingService Error while loading json\nThe message is no object "
        "with an object \"data\".");
  }
  // An unreadable message gives no keys here, and the event below is still raised, with empty
  // data.
  for (const auto& [key, value] : data.value_or(platform::SdkValues{})) {
    Log::InfoFormat("Notification data {0} = {1}", key, platform::ToText(value));
    if (IsGameKey(key)) {
      lastMessageData_.Add(key, platform::ToText(value));
    }
  }
  MessageReceived.Raise(lastMessageData_);
}

void AndroidFirebaseMessagingService::OnTokenFetched(const Result<std::string>& token) {
  if (!token) {
    Log::InfoFormat("AndroidFirebaseMessagingComponent OnTokenFetchFailed '{0}'.",
                    token.GetError().message);
    return;
  }
  Log::Info("AndroidFirebaseMessagingComponent OnTokenFetchSucceeded.");
  // Stored first, so listeners that read PushToken during the event get the new token. After a
  // failed fetch neither happens.
  pushToken_ = *token;
  TokenReceived.Raise(pushToken_);
}

void AndroidFirebaseMessagingService::ClearMessages() {
  Log::Info("AndroidFirebaseMessagingService::ClearNotifications");
  platform::TellSdk(&MessagingSdk::ClearNotifications);
}

void AndroidFirebaseMessagingService::ManualRegisterNotification() {
  Log::Info("AndroidFirebaseMessagingService::ManualRegisterNotification");
  platform::TellSdk(&MessagingSdk::ManualRegisterNotification);
}

}  // namespace gb::Vorlen::Firebase
