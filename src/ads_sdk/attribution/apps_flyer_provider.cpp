/*
 * Configures the attribution SDK, starts it once its conditions are met, and then waits for data
 * about the install. Initialization, the loading of the remote values and, where they are in use,
 * a custom user id each try the start, and a flag lets only the first success through. Setting
 * consent only notes it, so it counts from the next try on. Data, an error and the timeout all end
 * the wait on the same path, which raises the event and has the user anonymized if consent is
 * missing.
 */
#include "ads_sdk/attribution/apps_flyer_provider.h"

#include "ads_sdk/support/delays.h"
#include "ads_sdk/support/module_versions.h"
#include "ads_sdk/support/remote_values.h"
#include "base/diagnostics.h"
#include "framework/logging/log.h"
#include "platform/device/device.h"
#include "platform/sdk/sdk_lookup.h"

namespace gb::ads {
namespace {

using platform::AttributionSdk;
using platform::FindText;
using platform::TellSdk;
using Vorlen::Core;
using Vorlen::Log;
using Vorlen::Firebase::IFirebaseService;

constexpr double kConversionTimeoutSeconds = 10;
constexpr const char* kOptOutKey = "AF_ZP_ONE_TIME_OPT_OUT";
constexpr const char* kMediationTag = "IS";
constexpr const char* kMediationVersion = "7.7.0-r";

void SetUserProperty(const std::string& name, const std::string& value) {
  if (auto* analytics = Core::GetService<IFirebaseService>()) {
    analytics->SetUserPropertyString(name, value);
  }
}

// A status of "Non-organic" records the media source. Any other status, or a "Non-organic" one
// without a source, records "organic". With no status at all, the source saved earlier stays. The
// campaign is recorded independently of both.
void RecordSource(const platform::SdkValues& data) {
  if (const auto status = FindText(data, "af_status")) {
    const auto mediaSource =
        *status == "Non-organic" ? FindText(data, "media_source") : std::nullopt;
    const std::string source = mediaSource.value_or("organic");
    SetUserProperty("ad_network", source);
    platform::Prefs().SetString(AppsFlyerProvider::kAdSourceKey, source);
  }
  if (const auto campaign = FindText(data, "campaign")) {
    SetUserProperty("campaign", *campaign);
  }
}

void SendAdditionalData() {
  const auto version = &ZPCoreModules::VersionOf;
  TellSdk(&AttributionSdk::SetAdditionalData,
          platform::SdkTexts{
              {"daroz", fmt::format("{} {}", DAROZVersion::Version, kMediationTag)},
              {"cp", version("quellbind_cross_promotion") + "," + version("cross_promo_ploxa")},
              {"ads", version("advertisements")},
              {"med", kMediationVersion}});
}

}  // namespace

// An empty text means that there is no attribution SDK to ask.
std::string AppsFlyerProvider::DeviceId() {
  const auto* sdk = platform::FindSdk<AttributionSdk>();
  return sdk ? sdk->DeviceId() : "";
}

void AppsFlyerProvider::Initialize(const std::string& appId, const std::string& devKey) {
  LogInfo("START APPS FLYER INITIALIZE ");
  useCustomUserId_ = EqualsIgnoreCase(DAROZ::GetLocalParameter("USE_CUSTOM_USER_ID"), "TRUE");
  // Has to come before any start, as it hands over the keys and this object, which listens for the
  // conversion data.
  TellSdk(&AttributionSdk::Initialize, devKey, appId, this);
  // With custom ids the start is left to SetCustomUserId, so that the SDK does not run before it
  // knows the user.
  if (!useCustomUserId_) {
    StartIfAllowed();
  }
  // Without consent only the remote opt-out can allow the start, and it may not have been loaded
  // yet, so the start is tried again when it has.
  if (auto* remote = RemoteConfigService(); remote && !hasConsent_) {
    remote->RemoteConfigLoadingSucceeded().Subscribe(
        this, [this](const auto&) { OnRemoteConfigLoaded(); });
  }
  LogInfo("END APPS FLYER INITIALIZE ");
}

void AppsFlyerProvider::SetCustomUserId(const std::string& customerId) {
  Log::InfoFormat("AppsFlyerProvider :: SetCustomUserId=>{0}", customerId);
  // Kept for a start that must still wait for the remote values, when OnRemoteConfigLoaded passes
  // it in again.
  customUserId_ = customerId;
  TellSdk(&AttributionSdk::SetCustomerUserId, customerId);
  if (useCustomUserId_) {
    StartIfAllowed();
  }
}

void AppsFlyerProvider::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                              const platform::SdkTexts& parameters) {
  TellSdk(&AttributionSdk::AttributeAndOpenStore, appId, campaign, parameters);
}

// Consent is enough by itself. Without it the opt-out decides, and it is read only if the remote
// values contain its key. Until then the last known answer stands, which is no at first.
bool AppsFlyerProvider::MayStart() {
  if (hasConsent_) {
    return true;
  }
  if (const auto* remote = RemoteConfigService();
      remote && remote->RemoteConfig().Contains(kOptOutKey)) {
    isOneTimeOptOut_ = IsRemoteFlagSet(kOptOutKey);
  }
  return isOneTimeOptOut_;
}

void AppsFlyerProvider::StartIfAllowed() {
  if (sdkStarted_ || !MayStart()) {
    return;
  }
  const auto* analytics = Core::GetService<IFirebaseService>();
  // Without custom ids, the analytics service's instance id becomes the customer id, so that both
  // services know the user by the same name. It is set before the start, and an empty one is not
  // sent.
  if (!useCustomUserId_ && analytics && !analytics->AppInstanceId().empty()) {
    TellSdk(&AttributionSdk::SetCustomerUserId, analytics->AppInstanceId());
  }
  Log::Info("AppsFlyerProvider :: StartAppsFlyer");
  TellSdk(&AttributionSdk::Start);
  TellSdk(&AttributionSdk::StartAdRevenueConnector);
  sdkStarted_ = true;

  // If neither callback has come after ten seconds, the failure is reported from here, so that
  // nobody waits for the event in vain. Data that arrive later are still recorded and raise the
  // event again, so its listeners must bear a second call.
  StartRoutine(CallAfterRealSeconds(kConversionTimeoutSeconds, [this] {
    if (!hasConversionData_) {
      onConversionDataFail("The wait has ended.");
    }
  }));
  PassUninstallToken();
  // If the core is already up, its event has passed and the data go out now. The subscription
  // below serves a core that comes up later.
  if (Core::IsInitialized()) {
    SendAdditionalData();
  }
  Core::InitializationSucceeded.Subscribe(this, &SendAdditionalData);
}

void AppsFlyerProvider::PassUninstallToken() {
  auto* messaging = Core::GetService<Vorlen::Firebase::IFirebaseMessagingService>();
  if (!messaging) {
    return;
  }
  const auto pass = [](const std::string& token) {
    TellSdk(&AttributionSdk::UpdateServerUninstallToken, token);
  };
  // An empty token has not arrived yet, so it is passed on when it does.
  if (messaging->PushToken().empty()) {
    messaging->TokenReceived.Subscribe(this, pass);
  } else {
    pass(messaging->PushToken());
  }
}

// With custom ids, permission alone starts nothing: an id must be known as well. Going through
// SetCustomUserId hands the SDK the kept id again and then starts it.
void AppsFlyerProvider::OnRemoteConfigLoaded() {
  if (!useCustomUserId_) {
    StartIfAllowed();
  } else if (MayStart() && !customUserId_.empty()) {
    SetCustomUserId(customUserId_);
  }
}

void AppsFlyerProvider::onConversionDataSuccess(const std::string& conversionData) {
  // Text that cannot be parsed leaves this empty, yet the wait ends all the same.
  // HasConversionData is then true while ConversionData holds nothing.
  conversionData_ = platform::ParseJsonObject(conversionData);
  if (conversionData_) {
    RecordSource(*conversionData_);
  } else {
    LogWarning("AppsFlyerProvider :: onConversionDataSuccess :: The data is no JSON object.");
  }
  EndWaitForConversionData();
}

// Only the analytics property becomes "unknown". The source saved under kAdSourceKey is left as it
// was.
void AppsFlyerProvider::onConversionDataFail(const std::string&) {
  SetUserProperty("ad_network", "unknown");
  EndWaitForConversionData();
}

void AppsFlyerProvider::EndWaitForConversionData() {
  // Set before the event, so that listeners who ask already get true. It says that the wait is
  // over, not that data came: a failure and the timeout set it too.
  hasConversionData_ = true;
  ReceivedConversionData.Raise();
  Log::Info("AppsFlyer AnonymizeUserWithoutConsent");
  // Reached without consent when the opt-out alone allowed the start. It is asked after the event,
  // so consent that a listener gives in time still counts.
  if (!hasConsent_) {
    Log::Warning("AppsFlyer Anonymize user, you are missing AppsFlyer Consent");
    TellSdk(&AttributionSdk::AnonymizeUser);
  }
}

// This handler and those below it only log what they are told and change no state.
void AppsFlyerProvider::onAppOpenAttribution(const std::string& attributionData) {
  Log::InfoFormat("AppsFlyerProvider :: onAppOpenAttribution :: {0}", attributionData);
}

void AppsFlyerProvider::onAppOpenAttributionFailure(const std::string& error) {
  Log::InfoFormat("AppsFlyerProvider :: onAppOpenAttributionFailure :: {0}", error);
}

void AppsFlyerProvider::onInviteLinkGenerated(const std::string& link) {
  Log::InfoFormat("AppsFlyerProvider :: onInviteLinkGenerated :: {0}", link);
}

void AppsFlyerProvider::onInviteLinkGeneratedFailure(const std::string& error) {
  Log::InfoFormat("AppsFlyerProvider :: onInviteLinkGeneratedFailure :: {0}", error);
}

void AppsFlyerProvider::onOpenStoreLinkGenerated(const std::string& link) {
  Log::InfoFormat("AppsFlyerProvider :: onOpenStoreLinkGenerated :: {0}", link);
}

}  // namespace gb::ads
