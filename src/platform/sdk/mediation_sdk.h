#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/event.h"
#include "platform/sdk/sdk_values.h"

namespace gb::platform {

/// One paid showing of an ad.
struct AdImpression {
  /// In US dollars.
  std::optional<double> revenue;
  std::string adNetwork;
  std::string adUnit;
  std::string placement;
  std::string instanceName;
  /// The whole record, the fields above among it.
  SdkValues allData;
};

/// The ad mediation. Its events come on the main thread, never inside a call.
class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  Event<> InitializationCompleted;
  Event<const std::string&> SegmentReceived;

  Event<bool> RewardedVideoAvailabilityChanged;
  Event<> RewardedVideoOpened;
  Event<> RewardedVideoStarted;
  Event<> RewardedVideoEnded;
  /// With the name of the placement's reward. It may come shortly after the video has closed.
  Event<const std::string&> RewardedVideoRewarded;
  Event<> RewardedVideoClosed;
  Event<const std::string&> RewardedVideoShowFailed;

  Event<> InterstitialReady;
  Event<const std::string&> InterstitialLoadFailed;
  Event<> InterstitialOpened;
  Event<> InterstitialShowSucceeded;
  Event<const std::string&> InterstitialShowFailed;
  Event<> InterstitialClicked;
  Event<> InterstitialClosed;

  Event<> BannerLoaded;
  Event<const std::string&> BannerLoadFailed;
  Event<> BannerClicked;
  Event<> BannerScreenPresented;
  Event<> BannerScreenDismissed;
  Event<> BannerLeftApplication;

  /// Unlike the events, the listener may be called on any thread.
  virtual void SetImpressionListener(std::function<void(AdImpression)> listener) = 0;
  virtual void SetClientSideCallbacks(bool enabled) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void ShouldTrackNetworkState(bool track) = 0;
  virtual void SetConsent(bool granted) = 0;
  virtual void SetSegment(const SdkTexts& customParameters) = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual bool IsRewardedVideoPlacementCapped(const std::string& placement) const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsInterstitialPlacementCapped(const std::string& placement) const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  /// A banner as wide as the screen, at its bottom. It appears as soon as it is loaded.
  virtual void LoadBanner() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void ValidateIntegration() = 0;
  virtual void LaunchTestSuite() = 0;
};

}  // namespace gb::platform
