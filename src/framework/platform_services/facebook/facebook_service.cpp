/*
 * Drives the social network's SDK: starts it, applies the player's consent, logs app events and
 * sends requests. Initialize subscribes to consent events and either starts the SDK or leaves that
 * to the routines and handlers, which all end in InitializeSdk. OnInitComplete then applies
 * consent, activates the app and sends the events queued so far. Requests share one template that
 * turns the SDK's answer into the caller's result type. Whether the SDK is ready is asked of the
 * SDK itself, not stored here.
 */
#include "framework/platform_services/facebook/facebook_service.h"

#include "base/text.h"
#include "framework/core/core.h"
#include "framework/privacy/advertising_id_service_interface.h"
#include "framework/utility/component_host_service.h"
#include "platform/sdk/sdk_lookup.h"
#include "platform/sdk/social_sdk.h"

namespace gb::Vorlen::Facebook {
namespace {

using AdvertisingId::IAdvertisingIdService;
using platform::FindText;
using platform::SocialSdk;
using Privacy::ConsentStatus;
using Privacy::ConsentType;
using Privacy::IConsentService;

/// Null until the SDK has been initialized.
SocialSdk* ReadySdk() {
  auto* sdk = platform::FindSdk<SocialSdk>();
  return sdk && sdk->IsInitialized() ? sdk : nullptr;
}

SocialSdk* ReadySdkOrWarn(const char* operation) {
  SocialSdk* sdk = ReadySdk();
  if (!sdk) {
    Log::WarningFormat("FacebookService :: {0} :: {1}", operation,
                       FacebookService::FacebookNotInitializedMessage);
  }
  return sdk;
}

// Reads only the cached status, so nothing is asked of the player here. Without the service the
// status counts as Unknown.
ConsentStatus AdvertisingIdStatus() {
  const auto* service = Core::GetService<IAdvertisingIdService>();
  return service ? service->GetCachedConsentStatus() : ConsentStatus::Unknown;
}

// Unknown, also used when there is no consent service, counts as not granted. Runs again on later
// changes, so a withdrawal switches automatic event logging off too.
void SetLegalConsent(SocialSdk& sdk) {
  const auto* consent = Core::GetService<IConsentService>();
  const ConsentStatus status =
      consent ? consent->GetConsentStatus(FacebookService::UsercentricsServiceId)
              : ConsentStatus::Unknown;
  Log::InfoFormat("FacebookService :: SetLegalConsent :: {0}", EnumName(status));
  if (status == ConsentStatus::Granted) {
    sdk.SetDataProcessingOptions({});
  }
  sdk.SetAutoLogAppEventsEnabled(status == ConsentStatus::Granted);
}

void SetAdvertisingIdConsent(SocialSdk& sdk, ConsentStatus status) {
  Log::InfoFormat("FacebookService :: SetAdvertisingIdConsent :: {0}", EnumName(status));
  // Without this check an undecided player would be passed on as a refusal.
  if (status != ConsentStatus::Unknown) {
    sdk.SetAdvertiserTrackingEnabled(status == ConsentStatus::Granted);
  }
}

void Complete(LoginResult& result, const SocialSdk::Answer& answer) {
  // Asked of the SDK, not taken from the answer: a cancelled login can still report true if the
  // player was logged in before.
  result.isLoggedIn = ReadySdk() && ReadySdk()->IsLoggedIn();
  result.authenticationTokenString = answer.authenticationToken.value_or("");
  if (const auto& token = answer.accessToken) {
    result.userId = token->userId;
    result.accessTokenString = token->tokenString;
    result.expirationTime = token->expirationTime;
    result.permissions = token->permissions;
  }
}

void Complete(GraphApiResult& result, const SocialSdk::Answer& answer) {
  result.resultList = platform::ParseJsonArray(answer.rawResult).value_or(result.resultList);
  result.picture = answer.picture;
}

void Complete(ShareResult& result, const SocialSdk::Answer&) {
  result.postId = FindText(result.resultDictionary, "id").value_or("");
}

void Complete(InviteResult& result, const SocialSdk::Answer&) {
  result.requestId = FindText(result.resultDictionary, "request").value_or("");
  // The recipients come as one comma-separated text: "12,,34" gives 12 and 34. Empty parts are
  // removed, so a missing "to" gives an empty list and not one blank recipient.
  result.recipients = Split(FindText(result.resultDictionary, "to").value_or(""), ',');
  std::erase(result.recipients, "");
}

/// Sends a request if the SDK is ready, and else answers it with an error.
template <class Answer, class Send>
void Request(const char* operation, IFacebookService::Callback<Answer> callback, const Send& send) {
  // Also answers when the SDK is not ready, so both ways fill the result alike. It owns the
  // callback, because the SDK may answer after Request has returned.
  const auto translate = [callback = std::move(callback)](const SocialSdk::Answer& answer) {
    Answer result;
    result.error = answer.error;
    result.cancelled = answer.cancelled;
    result.rawResult = answer.rawResult;
    // Has to come before Complete, whose overloads for shares and invites read their fields from
    // this dictionary. Text that is no JSON object gives an empty one.
    result.resultDictionary =
        platform::ParseJsonObject(answer.rawResult).value_or(platform::SdkValues{});
    Complete(result, answer);
    CallIfSet(callback, result);
  };
  if (SocialSdk* sdk = ReadySdkOrWarn(operation)) {
    // Runs before Request returns, so the callers' lambdas may capture their arguments by
    // reference; only translate is handed on.
    send(*sdk, translate);
  } else {
    translate({.error = FacebookService::FacebookNotInitializedMessage});
  }
}

}  // namespace

bool FacebookConfigNode::ImportConfigurationFromTrsdk(const ITrsdkConfigurationImporter& importer) {
  return Import(importer, "FacebookConfigNode", "Facebook_displayName", displayName) &&
         Import(importer, "FacebookConfigNode", "Facebook_appId", appId);
}

void FacebookConfigNode::Describe(TypeBuilder<FacebookConfigNode>& type) {
  using Self = FacebookConfigNode;
  type.Name("Vorlen.Facebook.FacebookConfigNode")
      .Field("appId", &Self::appId)
      .Field("displayName", &Self::displayName)
      .Field("clientToken", &Self::clientToken)
      .Field("initializeAutomatically", &Self::initializeAutomatically)
      .Field("cookie", &Self::cookie)
      .Field("status", &Self::status)
      .Field("xfbml", &Self::xfbml)
      .Field("enableContentProvider", &Self::enableContentProvider);
}

void FacebookService::Describe(TypeBuilder<FacebookService>& type) {
  type.Name("Vorlen.Facebook.FacebookService").Bases<IFacebookService>();
  type.InitializeAfterServices<IConsentService, IAdvertisingIdService, IComponentHostService>();
}

void FacebookService::Initialize() {
  config_ = Core::Config().GetConfigNode<FacebookConfigNode>(FacebookConfigNode::kKey);
  // Subscribed before the early return below, so that a change of legal consent also reaches an
  // SDK that is already running or is started by hand.
  if (auto* consent = Core::GetService<IConsentService>()) {
    consent->AskForConsentFailed.Subscribe(
        running_, [this](const std::string& error) { OnConsentFailed(error); });
    consent->ConsentChanged.Subscribe(running_,
                                      [this](ConsentType type) { OnConsentChanged(type); });
  }
  if (IsSdkInitialized() || !config_->initializeAutomatically) {
    return;
  }
  if (AdvertisingIdStatus() != ConsentStatus::Unknown) {
    InitializeSdk();
  } else {
    StartRoutine(running_, FetchAdvertisingIdUnlessAsked());
  }
}

void FacebookService::Deinitialize() {
  // Drops the consent subscriptions and the routines; queued events and initStarted_ stay as they
  // are.
  running_.Reset();
}

Task<> FacebookService::FetchAdvertisingIdUnlessAsked() {
  co_await NextFrame();
  const auto* consent = Core::GetService<IConsentService>();
  // Fetches only when the legal question has been asked and the advertising one has not. In other
  // cases the start is left to OnConsentChanged or OnConsentFailed.
  if (consent && consent->DidAskForConsent(ConsentType::Legal) &&
      !consent->DidAskForConsent(ConsentType::AdvertisingIdentifier)) {
    co_await FetchAdvertisingId();
  }
}

Task<> FacebookService::FetchAdvertisingId() {
  if (auto* service = Core::GetService<IAdvertisingIdService>()) {
    // Subscribed before the fetch, so that a status that changes during it is not missed.
    service->ConsentStatusChanged.SubscribeOnce(
        running_, [this](ConsentStatus status) { OnAdvertisingIdStatusChanged(status); });
    const auto fetch = service->GetAdvertisingIdInfoAsync();
    co_await fetch;
    Log::Info("FacebookService :: FetchAdvertisingId :: After GetAdvertisingIdInfoAsync");
  } else {
    Log::Error("FacebookService :: FetchAdvertisingId :: Fail to async ask for Advertising Id");
  }
  // Reached with or without the service, and whatever the status has become. The status handler
  // may have started the SDK already; InitializeSdk then returns at once.
  InitializeSdkIfAutomatic();
}

void FacebookService::InitializeSdkIfAutomatic() {
  if (config_->initializeAutomatically) {
    InitializeSdk();
  }
}

void FacebookService::InitializeSdk() {
  auto* sdk = platform::FindSdk<SocialSdk>();
  // The order matters: exchange runs last, so initStarted_ is set only when an SDK exists and is
  // not initialized. A second call during the start finds it true and returns.
  if (!sdk || sdk->IsInitialized() || std::exchange(initStarted_, true)) {
    return;
  }
  sdk->Initialize({.appId = config_->appId,
                   .clientToken = config_->clientToken,
                   .cookie = config_->cookie,
                   .logging = Log::CanDisplayLog(Severity::Info),
                   .status = config_->status,
                   .xfbml = config_->xfbml,
                   .frictionlessRequests = true,
                   .locale = "en_US"},
                  Guard(this, [this](bool hidden) { OnHideEngine(hidden); }),
                  Guard(this, [this] { OnInitComplete(); }));
}

void FacebookService::OnInitComplete() {
  Log::Info("FacebookService :: OnInitComplete");
  initStarted_ = false;
  SocialSdk& sdk = *platform::FindSdk<SocialSdk>();
  // Consent comes before activation and the queued events, which would otherwise go out under
  // whatever the SDK had set before.
  SetLegalConsent(sdk);
  SetAdvertisingIdConsent(sdk, AdvertisingIdStatus());
  sdk.ActivateApp();
  // The queue is emptied before the loop starts, so each event is sent once, in the order it was
  // logged, and nothing added meanwhile can disturb the iteration.
  for (const FbEvent& event : std::exchange(eventsQueue_, {})) {
    sdk.LogAppEvent(event.eventName, event.eventValue, event.parameters);
  }
  SdkInitialized.Raise();
}

void FacebookService::OnHideEngine(bool hidden) {
  Log::InfoFormat("FacebookService :: OnHideEngine :: isEngineHidden={0}", hidden);
  (hidden ? ViewWillShow : ViewClosed).Raise();
}

void FacebookService::OnConsentChanged(ConsentType type) {
  SocialSdk* sdk = ReadySdk();
  // A legal change that comes before the SDK is ready needs nothing here, since OnInitComplete
  // reads the current status.
  if (sdk && type == ConsentType::Legal) {
    SetLegalConsent(*sdk);
  } else if (type == ConsentType::AdvertisingIdentifier &&
             AdvertisingIdStatus() != ConsentStatus::Unknown) {
    InitializeSdkIfAutomatic();
  }
}

void FacebookService::OnConsentFailed(const std::string& error) {
  Log::InfoFormat("FacebookService :: ConsentFailed :: {0}", error);
  // A failed consent request still leads to a start: this skips the checks of
  // FetchAdvertisingIdUnlessAsked, and FetchAdvertisingId ends with the automatic start.
  StartRoutine(running_, FetchAdvertisingId());
}

// Before the SDK is ready the status is not stored here: OnInitComplete reads it again from the
// service.
void FacebookService::OnAdvertisingIdStatusChanged(ConsentStatus status) {
  if (SocialSdk* sdk = ReadySdk()) {
    SetAdvertisingIdConsent(*sdk, status);
  } else {
    InitializeSdkIfAutomatic();
  }
}

bool FacebookService::IsSdkInitialized() const {
  return ReadySdk() != nullptr;
}

bool FacebookService::IsLoggedIn() const {
  return ReadySdk() && ReadySdk()->IsLoggedIn();
}

void FacebookService::LogEvent(const std::string& logEventName, std::optional<float> valueToSum,
                               platform::SdkValues parameters) {
  LogOrQueue("LogEvent", {logEventName, valueToSum, std::move(parameters)});
}

void FacebookService::LogLevelEvent(int level) {
  // Level 12 goes out as fb_mobile_level_achieved with fb_level 12 and no value to sum.
  LogOrQueue("LogLevelEvent", {"fb_mobile_level_achieved", std::nullopt, {{"fb_level", level}}});
}

void FacebookService::LogCompletedTutorial(const std::string& contentId, bool success) {
  LogOrQueue("LogCompletedTutorial",
             {"fb_mobile_tutorial_completion",
              std::nullopt,
              {{"fb_content_id", contentId}, {"fb_success", success ? 1 : 0}}});
}

void FacebookService::LogSpentCreditsEvent(const std::string& contentId,
                                           const std::string& contentType, float totalValue) {
  LogOrQueue("LogSpentCreditsEvent",
             {"fb_mobile_spent_credits",
              totalValue,
              {{"fb_content_id", contentId}, {"fb_content_type", contentType}}});
}

// An early event logs the warning and is still kept, in memory only, until OnInitComplete sends
// it.
void FacebookService::LogOrQueue(const char* operation, FbEvent event) {
  if (SocialSdk* sdk = ReadySdkOrWarn(operation)) {
    sdk->LogAppEvent(event.eventName, event.eventValue, event.parameters);
  } else {
    eventsQueue_.push_back(std::move(event));
  }
}

void FacebookService::LogPurchase(float amount, const std::string& currency) {
  if (SocialSdk* sdk = ReadySdkOrWarn("LogPurchase")) {
    sdk->LogPurchase(amount, currency);
  }
}

void FacebookService::FacebookLogin(const std::vector<std::string>& permissions,
                                    Callback<LoginResult> callback, bool readPermission) {
  Request("FacebookLogin", std::move(callback), [&](SocialSdk& sdk, SocialSdk::Callback ended) {
    // The SDK's flag is the opposite of ours: readPermission true is passed as false.
    sdk.LogIn(permissions, !readPermission, std::move(ended));
  });
}

void FacebookService::FacebookLogout() {
  if (SocialSdk* sdk = ReadySdkOrWarn("FacebookLogout")) {
    sdk->LogOut();
  }
}

void FacebookService::GraphApiCall(const std::string& query, Plugins::HttpMethod httpMethod,
                                   Callback<GraphApiResult> callback,
                                   const platform::SdkTexts& formData) {
  Request("GraphApiCall", std::move(callback), [&](SocialSdk& sdk, SocialSdk::Callback ended) {
    // The cast goes by number, so the two enums have to give each method the same value.
    sdk.CallGraph(query, static_cast<SocialSdk::Method>(httpMethod), formData, std::move(ended));
  });
}

void FacebookService::ShareLink(const std::string& link, Callback<ShareResult> callback) {
  Request("ShareLink", std::move(callback), [&](SocialSdk& sdk, SocialSdk::Callback ended) {
    sdk.ShareLink({.url = link}, std::move(ended));
  });
}

void FacebookService::Invite(const std::string& message, Callback<InviteResult> callback) {
  Request("Invite", std::move(callback), [&](SocialSdk& sdk, SocialSdk::Callback ended) {
    sdk.SendAppRequest({.message = message}, std::move(ended));
  });
}

}  // namespace gb::Vorlen::Facebook
