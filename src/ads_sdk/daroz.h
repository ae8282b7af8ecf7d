#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/scene/component.h"
#include "framework/privacy/consent.h"
#include "platform/sdk/sdk_values.h"

namespace gb {

namespace Vorlen::CrossPromo {
class IAd;
}

namespace ads {
class AnalyticsTracker;
class AppsFlyerProvider;
class BannerMechanism;
class InterstitialMechanism;
class RewardedMechanism;
}  // namespace ads

/// The game's one door to ads and attribution. Main thread only.
///
/// Nothing outside starts before the player has answered the consent question: first attribution,
/// then the mediation. The first use of any operation creates the SDK, which survives scene loads
/// and restarts of the framework. Once it has been destroyed, operations do nothing, queries answer
/// false or the empty text, and a rewarded video fails.
class DAROZ final : public Component {
 public:
  static constexpr const char* UndefinedConsentMessage =
      "Consent is undefined! Configure the Consent Config Node.";

  /// Once in a run, when the mediation is being started.
  static inline Event<> InitializationStartEvent;

  // Every `ShowRewarded` ends, later, in exactly one of these three.
  static inline Event<> VideoSuccessEvent;
  static inline Event<> VideoCancelEvent;
  static inline Event<> VideoFailEvent;
  static inline Event<> VideoDisplayEvent;
  static inline Event<> VideoClickEvent;

  static inline Event<> InterstitialCloseEvent;
  static inline Event<> InterstitialFailEvent;
  static inline Event<> InterstitialDisplayEvent;
  static inline Event<> InterstitialClickEvent;

  static inline Event<> BannerDisplayEvent;
  static inline Event<const platform::SdkValues&> ReceivedConversionData;
  static inline Event<> BackFromBackgroundEvent;
  /// The social network's SDK is ready.
  static inline Event<> FbInitComplete;

  // Of another platform's game service, and never raised here.
  static inline Event<> LoginInGCSuccessfullEvent;
  static inline Event<> LoginInGCFailEvent;
  static inline Event<> LoggedOutGC;

  static void StartDAROZ() { Instance(); }
  /// Null once it has been destroyed.
  static DAROZ* Instance();
  /// Whether the mediation has been started.
  static bool InitializationComplete();

  /// The remote value unless that is empty, and else the local one.
  static std::string GetParameter(std::string_view key);
  static std::string GetRemoteParameter(std::string_view key);
  /// From the property list "Android/AndroidConfiguration".
  static std::string GetLocalParameter(std::string_view key);
  static std::string GetAppId() { return GetLocalParameter("appId"); }

  static bool HasConversionData();
  static std::optional<platform::SdkValues> ConversionData();
  static void SetCustomUserId(const std::string& customUserId);

  /// A request that comes before the mediation has started is dropped.
  static void ShowBanner();
  static void HideBanner();

  static bool IsInterstitialReady(const std::string& placement);
  static void ShowInterstitial(const std::string& placement);
  static void StartCachingInterstitial();

  /// With `withCP` it may load a cross-promotion ad to answer.
  static bool IsRewardedReady(const std::string& placement, bool withCP);
  /// Whether a video of the mediation is on screen.
  static bool IsRewardedShowed();
  static void ShowRewarded(const std::string& placement);
  static void TrackNoRewardedVideo(const std::string& placement);

  static void ShowMoreGames();
  /// Ends banners and interstitials, for this run or for good. Rewarded videos go on.
  static void DisableAds(bool pernament);
  /// False also once the SDK has been destroyed.
  static bool AreAdsOn() { return InstanceWithAds() != nullptr; }

  // Both start at once; a routine may await the closing of the view.
  static Completion<Vorlen::Privacy::ConsentViewResult> ShowConsent();
  static Completion<Vorlen::Privacy::ConsentViewResult> OpenConsentManagement();
  static void SetReviewMode(bool reviewMode);

  /// A two-letter country code.
  static std::string GetDeviceRegion();
  /// At these fractions of the screen, from its top left.
  static void ShowFPSCounter(float x, float y);
  static void HideFPSCounter();
  static void ShowWifiSettings();

 private:
  static constexpr const char* kNoAdsKey = "DAROZ_NO_ADS";

  /// Null also while ads are off.
  static DAROZ* InstanceWithAds();

  void OnPause(bool paused) override;
  void OnDestroy() override;

  // The start-up, in daroz_startup.cpp.
  void Create();
  void WireMechanisms();
  void OnCoreInitialization();
  void FetchRemoteConfig();
  void OnRemoteFetchEnded(bool success);
  void CheckAndInitProviders();
  void StartAttribution(bool hasConsent);
  void ScheduleMediation();
  Task<> WaitAndStartMediation();
  void StartMediation();

  platform::SdkTexts configuration_;
  bool isPaused_ = false;
  bool isFirstSession_ = false;
  bool noAds_ = false;
  bool remoteFetchEnded_ = false;
  bool adsInitialized_ = false;
  bool initializationComplete_ = false;
  bool reviewPopupShowed_ = false;
  std::optional<std::string> customUserId_;

  // These live on child nodes, as long as the SDK does. The last waits for the consent.
  ads::InterstitialMechanism* interstitialMechanism_ = nullptr;
  ads::RewardedMechanism* rewardedMechanism_ = nullptr;
  ads::AnalyticsTracker* analyticsTracker_ = nullptr;
  ads::BannerMechanism* bannerMechanism_ = nullptr;
  ads::AppsFlyerProvider* appsFlyer_ = nullptr;

  std::shared_ptr<Vorlen::CrossPromo::IAd> currentlyDisplayedMoreGames_;
  Handle<Node> fpsCounter_;
  /// What is tied to the services of the current start of the framework.
  LifetimeScope frameworkRun_;
  LifetimeScope firstRemoteFetch_;
};

}  // namespace gb
