/*
 * Offers the ads SDK to the game as static calls, which find the one instance that belongs to the
 * current world. The first call that needs it builds it on a node under the persistent root. Once
 * destroyed it is not built again in that world, so callers get null and must do without it. Ad
 * calls are passed on to separate mechanisms, with the banner's told before a fullscreen ad or the
 * page of more games appears. Questions of consent go to a service outside the SDK.
 */
#include "ads_sdk/daroz.h"

#include "ads_sdk/analytics/analytics_tracker.h"
#include "ads_sdk/attribution/apps_flyer_provider.h"
#include "ads_sdk/mechanisms/banner_mechanism.h"
#include "ads_sdk/mechanisms/cross_promo_ad.h"
#include "ads_sdk/mechanisms/interstitial_mechanism.h"
#include "ads_sdk/mechanisms/rewarded_mechanism.h"
#include "ads_sdk/support/consent_templates.h"
#include "ads_sdk/support/device_region_mechanism.h"
#include "ads_sdk/support/remote_values.h"
#include "ads_sdk/tester/fps_counter.h"
#include "base/diagnostics.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/logging/log.h"
#include "framework/privacy/advertising_id_service_interface.h"
#include "platform/device/device.h"
#include "platform/sdk/sdk_lookup.h"
#include "platform/sdk/system_settings_sdk.h"

namespace gb {
namespace {

using Vorlen::Core;
using Vorlen::AdvertisingId::IAdvertisingIdService;
using Vorlen::Privacy::ConsentStatus;
using Vorlen::Privacy::ConsentType;
using Vorlen::Privacy::ConsentViewResult;
using Vorlen::Privacy::IConsentService;

/// The world's SDK. It is made at most once.
struct Presence final : System {
  Handle<DAROZ> sdk;
  // Stays true after the SDK is gone. This tells a destroyed SDK from one not yet made, and keeps
  // a late call during teardown from building another.
  bool wasCreated = false;
};

// Looks without building, so that asking about the SDK's state does not bring it to life.
DAROZ* ExistingInstance() {
  return World::Exists() ? World::Current().Get<Presence>().sdk.Get() : nullptr;
}

// One open question is enough for the warning, and a service that is absent raises none. It only
// logs: the ad call that asked goes on either way.
void WarnIfConsentIsUndefined() {
  const auto* identifier = Core::GetService<IAdvertisingIdService>();
  if ((Core::GetService<IConsentService>() &&
       ads::ConsentStatusOf(ads::kAdvertisingTemplate) == ConsentStatus::Unknown) ||
      (identifier && identifier->GetCachedConsentStatus() == ConsentStatus::Unknown)) {
    Vorlen::Log::Warning(DAROZ::UndefinedConsentMessage);
  }
}

// Completed with an error before it is returned, so that callers can await it like a real answer
// and need no case of their own for a missing service.
Completion<ConsentViewResult> WithoutConsentService() {
  Completion<ConsentViewResult> failed;
  failed.Callback()(ConsentViewResult{.error = "There is no consent service."});
  return failed;
}

Task<> AskForAdvertisingIdentifier() {
  auto* consent = Core::GetService<IConsentService>();
  const auto question = consent ? consent->AskForConsentAsync(ConsentType::AdvertisingIdentifier)
                                : WithoutConsentService();
  const ConsentViewResult result = co_await question;
  if (!result.error.empty()) {
    LogError("Error while showing popup");
  }
}

}  // namespace

DAROZ* DAROZ::Instance() {
  if (!World::Exists()) {
    return nullptr;
  }
  Presence& presence = World::Current().Get<Presence>();
  // The mark is set before anything is built, and the handle before Create runs. A call to
  // Instance from inside Create therefore gets this SDK instead of building a second one.
  if (!std::exchange(presence.wasCreated, true)) {
    presence.sdk = World::Current().PersistentRoot().AddChild("DAROZ").Add<DAROZ>();
    presence.sdk->Create();
  }
  return presence.sdk;
}

// For the calls that fall silent once ads are disabled. Rewarded ads go through Instance and so
// remain available.
DAROZ* DAROZ::InstanceWithAds() {
  DAROZ* sdk = Instance();
  return sdk && !sdk->noAds_ ? sdk : nullptr;
}

bool DAROZ::InitializationComplete() {
  const DAROZ* sdk = ExistingInstance();
  return sdk && sdk->initializationComplete_;
}

void DAROZ::OnPause(bool paused) {
  // Raises only on the step from paused to running: a `false` with no pause before it, or a second
  // one in a row, does nothing.
  if (std::exchange(isPaused_, paused) && !paused) {
    BackFromBackgroundEvent.Raise();
  }
}

void DAROZ::OnDestroy() {
  World::Current().Get<Presence>().sdk = nullptr;
}

// An empty remote value counts as missing: a remote "" and a local "5" give "5".
std::string DAROZ::GetParameter(std::string_view key) {
  const std::string remote = GetRemoteParameter(key);
  return remote.empty() ? GetLocalParameter(key) : remote;
}

std::string DAROZ::GetRemoteParameter(std::string_view key) {
  const auto* remote = ads::RemoteConfigService();
  const std::string* value = remote ? remote->RemoteConfig().Find(key) : nullptr;
  return value ? *value : "";
}

std::string DAROZ::GetLocalParameter(std::string_view key) {
  // The local configuration lives in the SDK, so this lookup may build it, unlike the remote one.
  const DAROZ* sdk = Instance();
  const std::string* value = sdk ? sdk->configuration_.Find(key) : nullptr;
  return value ? *value : "";
}

bool DAROZ::HasConversionData() {
  const DAROZ* sdk = ExistingInstance();
  return sdk && sdk->appsFlyer_ && sdk->appsFlyer_->HasConversionData();
}

std::optional<platform::SdkValues> DAROZ::ConversionData() {
  // HasConversionData has already checked both the SDK and its provider, so neither pointer can be
  // null here. The result is still empty if the wait ended without data.
  return HasConversionData() ? Instance()->appsFlyer_->ConversionData() : std::nullopt;
}

void DAROZ::SetCustomUserId(const std::string& customUserId) {
  DAROZ* sdk = Instance();
  if (!sdk) {
    return;
  }
  // Kept in the SDK as well, since an id may be set before there is a provider to take it.
  sdk->customUserId_ = customUserId;
  if (sdk->appsFlyer_) {
    sdk->appsFlyer_->SetCustomUserId(customUserId);
  }
}

void DAROZ::ShowBanner() {
  WarnIfConsentIsUndefined();
  if (const DAROZ* sdk = InstanceWithAds()) {
    sdk->bannerMechanism_->ShowBanner();
  }
}

void DAROZ::HideBanner() {
  if (const DAROZ* sdk = InstanceWithAds()) {
    sdk->bannerMechanism_->HideBanner(true);
  }
}

bool DAROZ::IsInterstitialReady(const std::string& placement) {
  WarnIfConsentIsUndefined();
  const DAROZ* sdk = Instance();
  return sdk && sdk->interstitialMechanism_->IsInterstitialReady(placement);
}

void DAROZ::ShowInterstitial(const std::string& placement) {
  WarnIfConsentIsUndefined();
  const DAROZ* sdk = InstanceWithAds();
  if (!sdk) {
    return;
  }
  // The banner is told first, and only if an ad is ready, so that it does not make way for one
  // that never appears. The request below is made in either case, and the mechanism deals with an
  // ad that is not ready.
  if (sdk->interstitialMechanism_->IsInterstitialReady(placement)) {
    sdk->bannerMechanism_->FullscreenAdShowed();
  }
  sdk->interstitialMechanism_->ShowInterstitial(placement);
}

void DAROZ::StartCachingInterstitial() {
  if (const DAROZ* sdk = InstanceWithAds()) {
    sdk->interstitialMechanism_->StartCachingInterstitial();
  }
}

bool DAROZ::IsRewardedReady(const std::string& placement, bool withCP) {
  WarnIfConsentIsUndefined();
  const DAROZ* sdk = Instance();
  return sdk && sdk->rewardedMechanism_->IsRewardedReady(placement, withCP);
}

bool DAROZ::IsRewardedShowed() {
  const DAROZ* sdk = Instance();
  return sdk && sdk->rewardedMechanism_->IsRewardedShowed();
}

void DAROZ::ShowRewarded(const std::string& placement) {
  WarnIfConsentIsUndefined();
  const DAROZ* sdk = Instance();
  if (!sdk) {
    // Without an SDK the caller still learns of the failure, as long as there is a world. It is
    // posted there instead of being raised inside this call, where the caller might not expect its
    // own handler to run.
    if (World::Exists()) {
      World::Current().Post(Lifetime::Forever(), [] { VideoFailEvent.Raise(); });
    }
    return;
  }
  if (sdk->rewardedMechanism_->IsRewardedReady(placement, true)) {
    sdk->bannerMechanism_->FullscreenAdShowed();
  }
  sdk->rewardedMechanism_->ShowRewarded(placement);
}

void DAROZ::TrackNoRewardedVideo(const std::string& placement) {
  if (const DAROZ* sdk = Instance()) {
    sdk->analyticsTracker_->TrackAdFail(ads::AdType::rewarded, placement);
  }
}

void DAROZ::ShowMoreGames() {
  DAROZ* sdk = Instance();
  const auto page = sdk ? ads::GetCrossPromoAd(Vorlen::CrossPromo::AdUnit::MoreGames) : nullptr;
  if (!page) {
    return;
  }
  // The page is kept and the banner subscribed before Show, so that the banner does not miss
  // `Shown` even if it is raised during that call.
  sdk->currentlyDisplayedMoreGames_ = page;
  page->Shown.Subscribe(sdk->bannerMechanism_, &ads::BannerMechanism::MoreGamesShowed);
  page->Hidden.Subscribe(sdk->bannerMechanism_, &ads::BannerMechanism::AfterMoreGames);
  page->Show();
}

void DAROZ::DisableAds(bool pernament) {
  DAROZ* sdk = Instance();
  if (!sdk) {
    return;
  }
  // The flag takes effect at once for this SDK. The saved key is written only for a permanent
  // change, so a temporary one leaves nothing behind in the preferences.
  sdk->noAds_ = true;
  if (pernament) {
    platform::Prefs().SetInt(kNoAdsKey, 1);
  }
}

Completion<ConsentViewResult> DAROZ::ShowConsent() {
  auto* consent = Core::GetService<IConsentService>();
  return consent ? consent->AskForConsentAsync(ConsentType::All) : WithoutConsentService();
}

Completion<ConsentViewResult> DAROZ::OpenConsentManagement() {
  auto* consent = Core::GetService<IConsentService>();
  return consent ? consent->OpenConsentManagementAsync() : WithoutConsentService();
}

void DAROZ::SetReviewMode(bool reviewMode) {
  DAROZ* sdk = Instance();
  // The exchange stands last, so that only a call that passes the other tests uses up the single
  // chance to ask: `false` followed by `true` still gets to the question. The identifier's status
  // is looked at afterwards, so a refusal found there uses up the chance too.
  if (!sdk || !reviewMode || EqualsIgnoreCase(GetParameter("DAROZ_SHOW_IDFA_POPUP"), "FALSE") ||
      std::exchange(sdk->reviewPopupShowed_, true)) {
    return;
  }
  const auto* identifier = Core::GetService<IAdvertisingIdService>();
  if (identifier && identifier->GetCachedConsentStatus() != ConsentStatus::Denied) {
    sdk->StartRoutine(AskForAdvertisingIdentifier());
  }
}

std::string DAROZ::GetDeviceRegion() {
  return Instance() ? ads::DeviceRegionMechanism::GetDeviceLocalization() : "";
}

void DAROZ::ShowFPSCounter(float x, float y) {
  // While a counter is shown, a further call is ignored along with its position. To move the
  // counter, hide it first.
  if (DAROZ* sdk = Instance(); sdk && !sdk->fpsCounter_) {
    sdk->fpsCounter_ = sdk->GetNode().AddChild("fpsCounter");
    sdk->fpsCounter_->Add<ads::FPSCounter>(x, y);
  }
}

void DAROZ::HideFPSCounter() {
  if (DAROZ* sdk = Instance(); sdk && sdk->fpsCounter_) {
    // The handle is emptied before the node is destroyed, so that a new counter can be shown
    // straight away.
    std::exchange(sdk->fpsCounter_, nullptr)->Destroy();
  }
}

void DAROZ::ShowWifiSettings() {
  // The text is Android's own name for the action that opens its Wi-Fi settings.
  platform::TellSdk(&platform::SystemSettingsSdk::Open, "android.settings.WIFI_SETTINGS");
}

}  // namespace gb
