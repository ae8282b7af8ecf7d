/*
 * Bridges the mediation SDK to the events of IAdsProvider. Initialize subscribes to the SDK's
 * callbacks and then starts it; ad requests get the SDK through ReadySdk, which yields null until
 * initialization has been reported. Interstitials and banners are loaded from here, with a
 * PendingLoad for each of the two formats to keep loads from overlapping, whereas videos are only
 * asked for. The SDK's show callbacks carry no placement, so it is stored before the show and read
 * back when they arrive.
 */
#include "ads_sdk/mediation/iron_source_provider.h"

#include <cmath>

#include "ads_sdk/attribution/apps_flyer_provider.h"
#include "ads_sdk/daroz.h"
#include "ads_sdk/revenue/ad_impression_tracker.h"
#include "ads_sdk/support/delays.h"
#include "ads_sdk/support/sdk_consent_handler.h"
#include "base/clock.h"
#include "base/text.h"
#include "engine/scene/node.h"
#include "framework/platform_services/firebase/firebase_services.h"
#include "framework/privacy/advertising_id_service_interface.h"
#include "framework/utility/on_main_thread.h"
#include "platform/device/device.h"

namespace gb::ads {
namespace {

using platform::MediationSdk;
using platform::Prefs;
using platform::TellSdk;
using Vorlen::Core;
using Vorlen::Log;

// In real seconds. An unanswered load that has reached this age no longer blocks a new one.
constexpr double kResetAdsCacheTime = 5;
// The SDK may report the reward shortly after the video has closed; one reported before is decided
// at once, so that a quit right after the video keeps it.
constexpr double kLateRewardSeconds = 1;
constexpr double kBannerRetrySeconds = 1;
constexpr const char* kShowedVideosKey = "daroz_showed_video";
constexpr const char* kCanceledVideosKey = "daroz_canceled_video";

// The total is kept in the preferences and stops at the limit instead of wrapping round. A
// negative amount takes back an earlier count.
void AddToCounter(const char* key, int amount) {
  Prefs().SetInt(key, SaturatingAdd(Prefs().GetInt(key), amount));
}

void WarnWithoutIdentifierConsent() {
  const auto* service = Core::GetService<Vorlen::AdvertisingId::IAdvertisingIdService>();
  if (!service || service->GetCachedConsentStatus() != Vorlen::Privacy::ConsentStatus::Granted) {
    Log::Warning("Advertising identifier consent not granted!");
  }
}

void LogStep(std::string_view step) {
  Log::InfoFormat("IronSourceProvider :: {0}", step);
}

/// Of two entries with the same name, the first stays.
platform::SdkTexts BuildSegment() {
  platform::SdkTexts customs;
  for (const std::string number : {"1", "2", "3"}) {
    const std::string name = DAROZ::GetParameter("ironsource_custom_segment_name_" + number);
    const std::string value = DAROZ::GetParameter("ironsource_custom_segment_value_" + number);
    if (!name.empty() && !value.empty()) {
      customs.Add(name, value);
    }
  }
  // Added after the configured entries, and the first of a name stays, so a custom segment called
  // RAMMemory or AdSource in the parameters wins over the values set here.
  customs.Add("RAMMemory", std::to_string(platform::Device::Current().Facts().memoryMegabytes));
  if (Prefs().HasKey(AppsFlyerProvider::kAdSourceKey)) {
    std::string source = Prefs().GetString(AppsFlyerProvider::kAdSourceKey);
    // Separators are dropped, so "some_ad-net work" becomes "someadnetwork".
    std::erase_if(source, [](char c) { return c == '-' || c == '_' || c == ' '; });
    customs.Add("AdSource", std::move(source));
  }
  return customs;
}

}  // namespace

void IronSourceProvider::PendingLoad::Begin() {
  startedAt_ = Clock::RealTime();
}

// No timer runs; the age is checked only when somebody asks. A load begun at 10.0 is still awaited
// at 14.9 and is ended by a call at 15.0 or later. Until such a call, IsRunning goes on answering
// true.
bool IronSourceProvider::PendingLoad::StillAwaited() {
  if (startedAt_ && Clock::RealTime() - *startedAt_ >= kResetAdsCacheTime) {
    End();
  }
  return IsRunning();
}

void IronSourceProvider::Initialize(bool loadsInterstitialsByItself) {
  Log::Info("START Init IronSource");
  const std::string appKey = DAROZ::GetLocalParameter("IronSource_id");
  TellSdk(&platform::AdQualitySdk::Initialize, appKey);
  // Created before the impression listener is set, because OnImpression uses this pointer without
  // checking it.
  impressionTracker_ = &GetNode().AddChild("AdImpressionTracker").Add<AdImpressionTracker>();
  impressionTracker_->Initialize();

  auto* sdk = platform::FindSdk<MediationSdk>();
  // Without the SDK the initialized flag stays false, so ReadySdk keeps returning null and no ad
  // is ever offered.
  if (!sdk) {
    return;
  }
  sdk->SegmentReceived.Subscribe(
      this, [](const std::string& name) { LogStep("onSegmentReceivedEvent :: " + name); });
  sdk->SetSegment(BuildSegment());
  sdk->SetClientSideCallbacks(true);
  sdk->SetImpressionListener(Vorlen::OnMainThread(
      this, [this](const platform::AdImpression& impression) { OnImpression(impression); }));
  // Subscribed before Init is called below, so that a completion reported during that call is not
  // missed.
  sdk->InitializationCompleted.Subscribe(
      this, [=, this] { OnInitializationCompleted(loadsInterstitialsByItself); });
  ListenToVideos(*sdk);
  ListenToInterstitials(*sdk);
  ListenToBanners(*sdk);

  ApplyConsent(*sdk);
  sdk->SetUserId(AppsFlyerProvider::DeviceId());
  if (EqualsIgnoreCase(DAROZ::GetParameter("IS_TEST_SUITE_ON"), "TRUE")) {
    sdk->SetMetaData("is_test_suite", "enable");
  }
  // Only the exact text "TRUE" turns tracking off. The test suite switch above ignores case, but
  // here "true" leaves tracking on.
  sdk->ShouldTrackNetworkState(DAROZ::GetParameter("IS_NETWORK_CHANGE_STATUS_OFF") != "TRUE");
  sdk->Init(appKey);
  Log::Info("END Init IronSource");
}

void IronSourceProvider::ApplyConsent(MediationSdk& sdk) const {
  SdkConsentHandler::SetConsent();
  TellSdk(&platform::AdQualitySdk::SetUserConsent, consent_);
  sdk.SetConsent(consent_);
  // The sense is reversed: granted consent gives "false", and refused consent gives "true".
  sdk.SetMetaData("do_not_sell", consent_ ? "false" : "true");
}

void IronSourceProvider::OnInitializationCompleted(bool loadInterstitial) {
  LogStep("CompleteIronSourceInitialization");
  // Set before the load is scheduled, since LoadInterstitial gets the SDK through ReadySdk and
  // would do nothing while this is false.
  ironSourceInitialized_ = true;
  if (loadInterstitial) {
    StartRoutine(CallAtEndOfFrame([this] { LoadInterstitial(); }));
  }
}

void IronSourceProvider::OnPause(bool paused) {
  TellSdk(&MediationSdk::OnApplicationPause, paused);
}

MediationSdk* IronSourceProvider::ReadySdk() const {
  return ironSourceInitialized_ ? platform::FindSdk<MediationSdk>() : nullptr;
}

MediationSdk* IronSourceProvider::ReadySdkForRequest() const {
  MediationSdk* sdk = ReadySdk();
  if (sdk) {
    WarnWithoutIdentifierConsent();
  }
  return sdk;
}

// An impression without revenue is reported to nobody. Any other goes to the tracker, unless a
// parameter switches that off, to analytics if the service exists, and to attribution. The
// parameter affects the tracker alone.
void IronSourceProvider::OnImpression(const platform::AdImpression& impression) {
  if (!impression.revenue) {
    return;
  }
  if (DAROZ::GetParameter("DAROZ_DISABLE_SENDING_IMPRESSION_DATA_IS") != "TRUE") {
    impressionTracker_->TrackImpression(impression.allData, AdMediationName, impression.revenue);
  }
  if (auto* analytics = Core::GetService<Vorlen::Firebase::IFirebaseService>()) {
    analytics->LogEvent("ad_impression", {{"ad_platform", "ironSource"},
                                          {"ad_source", impression.adNetwork},
                                          {"ad_format", impression.adUnit},
                                          {"ad_unit_name", impression.placement},
                                          {"currency", "USD"},
                                          {"value", *impression.revenue}});
  }
  // Here ad_unit_name holds the instance name, while the analytics event above puts the placement
  // under the same key.
  const platform::AttributionSdk::AdRevenue revenue{
      impression.adNetwork,
      AdMediationName,
      *impression.revenue,
      "USD",
      {{"ad_format", impression.adUnit}, {"ad_unit_name", impression.instanceName}}};
  TellSdk(&platform::AttributionSdk::LogAdRevenue, revenue);
}

// Interstitials

void IronSourceProvider::ListenToInterstitials(MediationSdk& sdk) {
  sdk.InterstitialReady.Subscribe(this, [this] {
    // A successful load ends the series of failures, so the next failure starts again with the
    // shortest delay.
    retryInterstitialAttempt_ = 0;
    interstitialLoad_.End();
    InterstitialCachedSuccessfulEvent.Raise();
  });
  sdk.InterstitialLoadFailed.Subscribe(this, [this](const auto&) { OnInterstitialLoadFailed(); });
  sdk.InterstitialOpened.Subscribe(
      this, [this] { InterstitialDisplayEvent.Raise(lastInterstitialPlacement_); });
  sdk.InterstitialShowSucceeded.Subscribe(this, [] { LogStep("OnInterstitialAdShowSucceeded"); });
  sdk.InterstitialClicked.Subscribe(this, [this] {
    LogStep("OnInterstitialAdClicked");
    InterstitialClickedEvent.Raise();
  });
  sdk.InterstitialClosed.Subscribe(this, [this] {
    LogStep("OnInterstitialAdClosed");
    EndInterstitial(EndOfAdEvent);
  });
  sdk.InterstitialShowFailed.Subscribe(this, [this](const auto&) { EndInterstitial(AdFailEvent); });
}

// Callers need not check for a load in progress: while one is awaited this does nothing. Once that
// one has gone unanswered for kResetAdsCacheTime, the next call sends a new request.
void IronSourceProvider::LoadInterstitial() {
  MediationSdk* sdk = ReadySdkForRequest();
  if (!sdk || interstitialLoad_.StillAwaited()) {
    return;
  }
  LogStep("LoadInterstitial");
  GetInterstitialRequestEvent.Raise();
  // Marked as begun before the SDK is called. If the answer came during the call, marking it
  // afterwards would leave a finished load looking unanswered.
  interstitialLoad_.Begin();
  sdk->LoadInterstitial();
}

void IronSourceProvider::OnInterstitialLoadFailed() {
  interstitialLoad_.End();
  InterstitialCachedFailEvent.Raise();
  // The delay grows by a factor of about 1.41 with each failure in a row: the first waits 1.41
  // seconds, the second 2, the fourth 4 and the tenth 32.
  const double delay = std::exp2(++retryInterstitialAttempt_ * 0.5);
  StartRoutine(CallAfterRealSeconds(delay, [this] { LoadInterstitial(); }));
}

// The caller passes the event that describes the ending. The flag is cleared before that event is
// raised, so listeners find the show already over, and a second ending reported for the same show
// is ignored. The next interstitial is requested only after the listeners have run.
void IronSourceProvider::EndInterstitial(const Event<>& outcome) {
  if (std::exchange(isAdShow_, false)) {
    outcome.Raise();
    LoadInterstitial();
  }
}

void IronSourceProvider::StartCachingInterstitial() {
  if (const MediationSdk* sdk = ReadySdkForRequest(); sdk && !sdk->IsInterstitialReady()) {
    LoadInterstitial();
  }
}

// Asking is also what keeps a load going when none is ready. A capped placement answers false
// although an ad is loaded, and no load is started for it.
bool IronSourceProvider::IsInterstitialReady(const std::string& placement) {
  const MediationSdk* sdk = ReadySdkForRequest();
  if (!sdk) {
    return false;
  }
  if (!sdk->IsInterstitialReady()) {
    LoadInterstitial();
    return false;
  }
  return !sdk->IsInterstitialPlacementCapped(placement);
}

// Raises no event itself when it shows nothing, so a caller should ask IsInterstitialReady first,
// as InterstitialMechanism does. A call during a running show is ignored.
void IronSourceProvider::ShowAdWithLocation(const std::string& placement) {
  MediationSdk* sdk = ReadySdkForRequest();
  if (!sdk || isAdShow_) {
    return;
  }
  if (sdk->IsInterstitialPlacementCapped(placement) || !sdk->IsInterstitialReady()) {
    LoadInterstitial();
    return;
  }
  // Stored before the show, because the opened callback takes the placement for
  // InterstitialDisplayEvent from here.
  lastInterstitialPlacement_ = placement;
  isAdShow_ = true;
  sdk->ShowInterstitial(placement);
}

// Rewarded videos

void IronSourceProvider::ListenToVideos(MediationSdk& sdk) {
  sdk.RewardedVideoAvailabilityChanged.Subscribe(this, [this](bool available) {
    LogStep("VideoAvailabilityChangedEvent :: " + platform::ToText(available));
    (available ? VideoCachedSuccessfulEvent : VideoCachedFailEvent).Raise();
  });
  sdk.RewardedVideoOpened.Subscribe(this, [this] {
    LogStep("RewardedVideoAdOpenedEvent");
    VideoDisplayEvent.Raise(lastRewardedPlacement_);
  });
  sdk.RewardedVideoStarted.Subscribe(this, [] { LogStep("VideoStartEvent"); });
  sdk.RewardedVideoEnded.Subscribe(this, [] { LogStep("VideoEndEvent"); });
  sdk.RewardedVideoRewarded.Subscribe(this, [this](const std::string& rewardName) {
    LogStep("RewardedVideoAdRewardedEvent :: " + rewardName);
    wasRewarded_ = true;
    // The wait runs only after an unrewarded close, so the outcome is due now. With a close at 0
    // seconds and a reward at 0.4, success is raised at 0.4; without a reward, the cancellation
    // follows at 1. Stopping the wait keeps it from deciding the same video again.
    if (lateReward_.IsRunning()) {
      lateReward_.Stop();
      DecideVideoOutcome();
    }
  });
  sdk.RewardedVideoClosed.Subscribe(this, [this] {
    LogStep("RewardedVideoAdClosedEvent");
    isVideoShowed_ = false;
    // The reward came first and has only set the flag so far, so nothing is left to wait for.
    if (wasRewarded_) {
      DecideVideoOutcome();
    } else {
      lateReward_ =
          StartRoutine(CallAfterRealSeconds(kLateRewardSeconds, [this] { DecideVideoOutcome(); }));
    }
  });
  sdk.RewardedVideoShowFailed.Subscribe(this, [this](const auto&) {
    LogStep("VideoFailEvent");
    isVideoShowed_ = false;
    FailVideo();
    // Takes back the count that ShowVideo added before calling the SDK. When ShowVideo itself
    // finds no video, it has not counted yet, so nothing is taken back there.
    AddToCounter(kShowedVideosKey, -1);
  });
}

// Unlike IsInterstitialReady, this starts no load when nothing is available.
bool IronSourceProvider::IsVideoAvailable(const std::string& placement) {
  const MediationSdk* sdk = ReadySdkForRequest();
  return sdk && sdk->IsRewardedVideoAvailable() && !sdk->IsRewardedVideoPlacementCapped(placement);
}

void IronSourceProvider::ShowVideo(const std::string& placement) {
  MediationSdk* sdk = ReadySdkForRequest();
  if (!sdk) {
    return;
  }
  LogStep("ShowVideoForCoin :: " + placement);
  // Stored before the availability check, because FailVideo reports this placement too.
  lastRewardedPlacement_ = placement;
  if (!IsVideoAvailable(placement)) {
    LogStep("showRewardedVideo FAIL");
    FailVideo();
    return;
  }
  isVideoShowed_ = true;
  GetVideoRequestEvent.Raise();
  // Cleared before the show, so that the reward of an earlier video does not turn this one into a
  // success.
  wasRewarded_ = false;
  AddToCounter(kShowedVideosKey, 1);
  sdk->ShowRewardedVideo(placement);
  LogStep("showRewardedVideo OK");
}

void IronSourceProvider::DecideVideoOutcome() {
  if (wasRewarded_) {
    VideoSuccessEvent.Raise();
    return;
  }
  AddToCounter(kCanceledVideosKey, 1);
  VideoCanceledEvent.Raise();
}

// Waits for the end of the frame, so that listeners hear of the failure after ShowVideo has
// returned. The placement is read at that moment, not when this is called.
void IronSourceProvider::FailVideo() {
  StartRoutine(CallAtEndOfFrame([this] { VideoFailEvent.Raise(lastRewardedPlacement_); }));
}

// The banner

void IronSourceProvider::ListenToBanners(MediationSdk& sdk) {
  sdk.BannerLoaded.Subscribe(this, [this] { OnBannerLoaded(); });
  sdk.BannerLoadFailed.Subscribe(this, [this](const auto&) { OnBannerLoadFailed(); });
  sdk.BannerClicked.Subscribe(this, [this] { ClickOnBannerEvent.Raise(AdMediationName); });
}

void IronSourceProvider::ShowBanner() {
  WarnWithoutIdentifierConsent();
  // Noted before anything else, because OnBannerLoaded reads it to decide whether the arriving
  // banner stays. With a load under way, noting the wish is all that is needed.
  bannerShowed_ = true;
  if (bannerLoad_.StillAwaited()) {
    return;
  }
  if (!isBannerCached_) {
    LoadBanner();
    return;
  }
  BannerShowEvent.Raise();
  TellSdk(&MediationSdk::DisplayBanner);
}

void IronSourceProvider::HideBanner() {
  if (isBannerCached_) {
    TakeBannerDown();
  } else {
    // A banner that is still on its way is then hidden as soon as it has loaded.
    bannerShowed_ = false;
  }
}

void IronSourceProvider::LoadBanner() {
  if (MediationSdk* sdk = ReadySdk()) {
    bannerLoad_.Begin();
    isBannerCached_ = false;
    sdk->LoadBanner();
    return;
  }
  // With no SDK ready, the attempt is repeated every kBannerRetrySeconds: LoadBannerIfMissing
  // comes back here until the SDK can be used.
  StartRoutine(CallAfterRealSeconds(kBannerRetrySeconds, [this] { LoadBannerIfMissing(); }));
}

// Several retries can be waiting at once, for example after repeated ShowBanner calls. Once one of
// them has started a load, the others find it running or its banner cached and stop.
void IronSourceProvider::LoadBannerIfMissing() {
  if (!isBannerCached_ && !bannerLoad_.IsRunning()) {
    LoadBanner();
  }
}

void IronSourceProvider::OnBannerLoaded() {
  BannerShowEvent.Raise();
  isBannerCached_ = true;
  bannerLoad_.End();
  if (bannerShowed_) {
    BannerShowEvent.Raise();
  } else {
    // The banner is hidden but stays cached, so a later ShowBanner can display it without another
    // load.
    TakeBannerDown();
  }
}

void IronSourceProvider::OnBannerLoadFailed() {
  TellSdk(&MediationSdk::DestroyBanner);
  // Both marks are reset before the retry, since LoadBannerIfMissing does nothing while a banner
  // is cached or a load is running. The retry is made only if the banner is still wanted.
  isBannerCached_ = false;
  bannerLoad_.End();
  BannerIsNotShownEvent.Raise();
  if (bannerShowed_) {
    StartRoutine(CallAtEndOfFrame([this] { LoadBannerIfMissing(); }));
  }
}

// BannerHideEvent follows at the end of the frame, so whoever called HideBanner hears of it after
// the call has returned.
void IronSourceProvider::TakeBannerDown() {
  TellSdk(&MediationSdk::HideBanner);
  StartRoutine(CallAtEndOfFrame([this] {
    Log::Info("IronSourceProvider OnBannerHide");
    BannerHideEvent.Raise();
  }));
}

}  // namespace gb::ads
