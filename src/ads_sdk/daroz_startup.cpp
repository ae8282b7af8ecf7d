// How the SDK starts: attribution after the consent answer, and the mediation after that.

#include "ads_sdk/analytics/analytics_tracker.h"
#include "ads_sdk/attribution/apps_flyer_provider.h"
#include "ads_sdk/daroz.h"
#include "ads_sdk/mechanisms/banner_mechanism.h"
#include "ads_sdk/mechanisms/interstitial_mechanism.h"
#include "ads_sdk/mechanisms/rewarded_mechanism.h"
#include "ads_sdk/mediation/iron_source_provider.h"
#include "ads_sdk/support/consent_templates.h"
#include "ads_sdk/support/forward_event.h"
#include "ads_sdk/support/module_versions.h"
#include "ads_sdk/support/property_list.h"
#include "ads_sdk/support/remote_values.h"
#include "ads_sdk/tester/tester_gui.h"
#include "base/diagnostics.h"
#include "engine/scene/node.h"
#include "framework/logging/log.h"
#include "framework/platform_services/facebook/facebook_service_interface.h"
#include "platform/device/device.h"

namespace gb {
namespace {

using ads::AdType;
using ads::Forward;
using platform::Prefs;
using Vorlen::Core;
using Vorlen::Log;
using Vorlen::Privacy::ConsentStatus;
using Vorlen::Privacy::ConsentType;
using Vorlen::Privacy::IConsentService;

constexpr const char* kFirstSessionKey = "DAROZ_FIRST_SESSION";
constexpr double kDefaultDeepLinkWaitSeconds = 6;

// Reads the local list only, not the remote values. The text must be exactly "TRUE"; "true" or "1"
// counts as off.
bool IsSwitchedOn(std::string_view localKey) {
  return DAROZ::GetLocalParameter(localKey) == "TRUE";
}

// The correct spelling wins when both are present. If its text is no number, the default of 6
// seconds applies and the other key is not tried.
double DeepLinkWaitSeconds(const platform::SdkTexts& configuration) {
  // Older lists have the key misspelt.
  const char* key =
      configuration.Contains("deeplink_wait_time") ? "deeplink_wait_time" : "deepling_wait_time";
  return ParseNumber<double>(DAROZ::GetLocalParameter(key)).value_or(kDefaultDeepLinkWaitSeconds);
}

void SetCrashReportKeys() {
  auto* reporter = Core::GetService<Vorlen::Firebase::IFirebaseCrashlyticsService>();
  if (!reporter) {
    return;
  }
  reporter->SetCustomKey("DAROZ Version", ads::DAROZVersion::Version);
  for (const auto& [module, version] : ads::ZPCoreModules::Modules()) {
    reporter->SetCustomKey(module, version);
  }
}

// Raises the event at once if the service is ready, and else when it becomes so. The owner is the
// current framework run, so a subscription still pending ends with that run.
void AnnounceFacebook(const Lifetime& owner) {
  auto* facebook = Core::GetService<Vorlen::Facebook::IFacebookService>();
  if (facebook && facebook->IsSdkInitialized()) {
    DAROZ::FbInitComplete.Raise();
  } else if (facebook) {
    facebook->SdkInitialized.SubscribeOnce(owner, [] { DAROZ::FbInitComplete.Raise(); });
  }
}

}  // namespace

void DAROZ::Create() {
  configuration_ = ads::ReadPropertyList(
      platform::Device::Current().LoadResource("Android/AndroidConfiguration").value_or(""));
  // A missing key reads as 1, so the very first run sees true and stores 0 for the next. The
  // member keeps the answer, because the stored value is already overwritten when
  // WaitAndStartMediation needs it.
  isFirstSession_ = Prefs().GetInt(kFirstSessionKey, 1) == 1;
  if (isFirstSession_) {
    Prefs().SetInt(kFirstSessionKey, 0);
  }
  noAds_ = Prefs().GetInt(kNoAdsKey) == 1;

  Node& node = GetNode();
  interstitialMechanism_ =
      &node.AddChild("InterstitialMechanism").Add<ads::InterstitialMechanism>();
  rewardedMechanism_ = &node.AddChild("RewardedMechanism").Add<ads::RewardedMechanism>();
  bannerMechanism_ = &node.AddChild("BannerMechanism").Add<ads::BannerMechanism>();
  analyticsTracker_ = &node.AddChild("AnalyticsTracker").Add<ads::AnalyticsTracker>();
  interstitialMechanism_->Initialize();
  rewardedMechanism_->Initialize();
  WireMechanisms();

  Core::InitializationSucceeded.Subscribe(this, [this] { OnCoreInitialization(); });
  Core::WillDeinitialize.Subscribe(this, [this] {
    frameworkRun_.Reset();
    firstRemoteFetch_.Reset();
  });
  // The framework may have been up before the SDK was created, and its event would then not come
  // until a restart.
  if (Core::IsInitialized()) {
    OnCoreInitialization();
  }
}

void DAROZ::WireMechanisms() {
  Forward(bannerMechanism_->BannerShown, this, BannerDisplayEvent);

  ads::InterstitialMechanism& interstitials = *interstitialMechanism_;
  Forward(interstitials.InterstitialCloseEvent, this, InterstitialCloseEvent);
  Forward(interstitials.InterstitialClickEvent, this, InterstitialClickEvent);
  Forward(interstitials.InterstitialFailEvent, this, InterstitialFailEvent);
  interstitials.InterstitialDisplayEvent.Subscribe(this, [this](const std::string& placement) {
    analyticsTracker_->TrackDisplay(AdType::interstitial, placement);
    InterstitialDisplayEvent.Raise();
  });

  ads::RewardedMechanism& videos = *rewardedMechanism_;
  const auto trackFill = [this] { analyticsTracker_->TrackFill(AdType::rewarded); };
  videos.VideoCachedSuccessfulEvent.Subscribe(this, trackFill);
  Forward(videos.VideoClickEvent, this, VideoClickEvent);
  Forward(videos.VideoSuccessEvent, this, VideoSuccessEvent);
  Forward(videos.VideoCanceledEvent, this, VideoCancelEvent);
  videos.VideoCanceledEvent.Subscribe(this, trackFill);
  videos.VideoFailEvent.Subscribe(this, [this](const std::string& placement) {
    analyticsTracker_->TrackAdFail(AdType::rewarded, placement);
    VideoFailEvent.Raise();
  });
  videos.VideoDisplayEvent.Subscribe(this, [this](const std::string& placement) {
    analyticsTracker_->TrackDisplay(AdType::rewarded, placement);
    VideoDisplayEvent.Raise();
  });
}

// Runs at every start of the framework, so each step must bear repetition: the service
// subscriptions go into scopes that are emptied in between, and appsFlyer_ and adsInitialized_
// prevent a second start of the providers.
void DAROZ::OnCoreInitialization() {
  Log::Info("DAROZ :: OnCoreInitialization");
  if (auto* consent = Core::GetService<IConsentService>()) {
    consent->ConsentChanged.Subscribe(frameworkRun_, [this](ConsentType type) {
      Log::InfoFormat("DAROZ :: OnConsentChanged type=>{0}", Vorlen::EnumName(type));
      CheckAndInitProviders();
    });
  }
  FetchRemoteConfig();
  SetCrashReportKeys();
  CheckAndInitProviders();
  AnnounceFacebook(frameworkRun_);
}

void DAROZ::FetchRemoteConfig() {
  auto* remote = ads::RemoteConfigService();
  if (!remote) {
    return;
  }
  // Both outcomes are subscribed before the fetch is asked for, so an early result is not missed.
  // They share one scope, and whichever comes first drops them both.
  remote->RemoteConfigLoadingSucceeded().Subscribe(
      firstRemoteFetch_, [this](const auto&) { OnRemoteFetchEnded(true); });
  remote->RemoteConfigLoadingFailed().Subscribe(firstRemoteFetch_,
                                                [this] { OnRemoteFetchEnded(false); });
  const auto fetch = [remote] {
    Log::Info("DAROZ :: OnFirebaseRemoteConfigInitializedSuccessfulEvent");
    Log::Info("DAROZ :: FetchRemoteConfig");
    remote->FetchRemoteConfig();
  };
  if (remote->IsRemoteConfigInitialized()) {
    Log::Info("DAROZ :: OnCoreInitialization :: IsRemoteConfigInitialized");
    fetch();
  } else {
    remote->FirebaseRemoteConfigInitializedSuccessful().SubscribeOnce(frameworkRun_, fetch);
  }
}

// A failed fetch lifts the wait in ScheduleMediation as well; otherwise the mediation would hang
// whenever the remote values cannot be loaded. A restart of the framework does not clear
// remoteFetchEnded_.
void DAROZ::OnRemoteFetchEnded(bool success) {
  firstRemoteFetch_.Reset();
  remoteFetchEnded_ = true;
  ScheduleMediation();
  // A restart fetches again, hence the check for a tester that already exists.
  if (success && GetParameter("TESTER_GUI_ON") == "TRUE" && !ads::TesterGUI::FindInstance()) {
    GetNode().AddChild("TesterGUI").Add<ads::TesterGUI>();
  }
}

// Called at each framework start and each consent change. While the answer is Unknown nothing new
// starts here; any other answer starts attribution, once, with hasConsent true only for Granted.
void DAROZ::CheckAndInitProviders() {
  const ConsentStatus status = ads::ConsentStatusOf(ads::kAttributionTemplate);
  Log::InfoFormat("DAROZ :: CheckAndInitProviders :: GetConsentStatus=>{0}, IfIdfaReady=>{1} ",
                  Vorlen::EnumName(status), true);
  if (status != ConsentStatus::Unknown && !appsFlyer_) {
    Log::Info("DAROZ :: CheckAndInitProviders :: InitAppsFlyer");
    StartAttribution(status == ConsentStatus::Granted);
  }
  ScheduleMediation();
  analyticsTracker_->TrackNoTablet();
}

void DAROZ::StartAttribution(bool hasConsent) {
  appsFlyer_ = &GetNode().AddChild("AppsFlyerProvider").Add<ads::AppsFlyerProvider>();
  appsFlyer_->ReceivedConversionData.Subscribe(this, [this] {
    if (const auto& data = appsFlyer_->ConversionData()) {
      ReceivedConversionData.Raise(*data);
    }
  });
  // The handler and the consent are in place before Initialize, so that neither early conversion
  // data nor the player's answer comes too late.
  appsFlyer_->SetConsent(hasConsent);
  appsFlyer_->Initialize(GetAppId(), GetLocalParameter("AppsFlyer_devKey"));
  if (customUserId_) {
    appsFlyer_->SetCustomUserId(*customUserId_);
  }
}

// Called whenever a condition may have been lifted; the call that finds them all met starts the
// routine. With "initialize_after_remote_config" on, a consent answer during the fetch sets
// appsFlyer_ but still has to wait, and the end of the fetch then starts the mediation.
void DAROZ::ScheduleMediation() {
  const auto* remote = ads::RemoteConfigService();
  const bool waitsForRemoteConfig = remote && IsSwitchedOn("initialize_after_remote_config") &&
                                    !remote->IsRemoteConfigLoaded() && !remoteFetchEnded_;
  // The exchange must stay last: evaluated earlier, it would use up the only start while another
  // condition is still unmet.
  if (appsFlyer_ && !waitsForRemoteConfig && !std::exchange(adsInitialized_, true)) {
    StartRoutine(WaitAndStartMediation());
  }
}

// ScheduleMediation has already checked appsFlyer_, so it is used here without a test. With
// "wait_for_deeplink" on, the first session passes a fixed delay and then waits for conversion
// data; later sessions wait for the data alone.
Task<> DAROZ::WaitAndStartMediation() {
  co_await EndOfFrame();
  if (IsSwitchedOn("wait_for_deeplink")) {
    if (isFirstSession_) {
      co_await RealSeconds(DeepLinkWaitSeconds(configuration_));
    }
    co_await Until([this] { return appsFlyer_->HasConversionData(); });
  }
  // The framework may have restarted meanwhile, and forgotten the answer for a moment.
  co_await Until(
      [] { return ads::ConsentStatusOf(ads::kAttributionTemplate) != ConsentStatus::Unknown; });
  StartMediation();
}

// The flag is set before the event, and the provider is created only after it. A banner asked for
// by a handler may therefore find no provider yet, which is the case BannerMechanism queues.
void DAROZ::StartMediation() {
  initializationComplete_ = true;
  RunLogged([] { InitializationStartEvent.Raise(); });

  ads::IAdsProvider& provider =
      GetNode().AddChild("IronSourceProvider").Add<ads::IronSourceProvider>();
  // This is the advertising answer, which may differ from the attribution answer awaited before.
  // Unknown counts as not granted.
  provider.SetConsent(ads::ConsentStatusOf(ads::kAdvertisingTemplate) == ConsentStatus::Granted);
  Forward(provider.BannerShowEvent, this, BannerDisplayEvent);
  bannerMechanism_->SetAdsProvider(provider);
  interstitialMechanism_->SetAdsProvider(provider);
  rewardedMechanism_->SetAdsProvider(provider);
  // Comes last, so that the consent is set and all three mechanisms have the provider before it
  // begins its work.
  provider.Initialize(!IsSwitchedOn("manual_interstitial_caching"));
}

}  // namespace gb
