#pragma once

#include <optional>
#include <string>

#include "ads_sdk/mediation/ads_provider.h"
#include "engine/scene/component.h"
#include "platform/sdk/mediation_sdk.h"

namespace gb::ads {

class AdImpressionTracker;

/// Drives the mediation SDK, and reports its paid impressions. Without that SDK it has no ads.
class IronSourceProvider final : public Component, public IAdsProvider {
 public:
  static constexpr const char* AdMediationName = "IronSource";

  void SetConsent(bool granted) override { consent_ = granted; }
  void Initialize(bool loadsInterstitialsByItself) override;

  void StartCachingInterstitial() override;
  bool IsInterstitialReady(const std::string& placement) override;
  void ShowAdWithLocation(const std::string& placement) override;

  bool IsVideoAvailable(const std::string& placement) override;
  bool IsVideoShowed() const override { return isVideoShowed_; }
  void ShowVideo(const std::string& placement) override;

  void ShowBanner() override;
  void HideBanner() override;

 private:
  /// A load that the SDK has not answered yet. After a few seconds it is given up.
  class PendingLoad {
   public:
    void Begin();
    void End() { startedAt_.reset(); }
    bool IsRunning() const { return startedAt_.has_value(); }
    /// Ends one that has taken too long, and tells whether one is still running.
    bool StillAwaited();

   private:
    std::optional<double> startedAt_;
  };

  void OnPause(bool paused) override;

  /// Null until the SDK has reported that it is initialized.
  platform::MediationSdk* ReadySdk() const;
  /// Also warns if the advertising identifier may not be used.
  platform::MediationSdk* ReadySdkForRequest() const;
  void ApplyConsent(platform::MediationSdk& sdk) const;
  void OnInitializationCompleted(bool loadInterstitial);
  void OnImpression(const platform::AdImpression& impression);

  void ListenToInterstitials(platform::MediationSdk& sdk);
  void LoadInterstitial();
  void OnInterstitialLoadFailed();
  void EndInterstitial(const Event<>& outcome);

  void ListenToVideos(platform::MediationSdk& sdk);
  void DecideVideoOutcome();
  void FailVideo();

  void ListenToBanners(platform::MediationSdk& sdk);
  void LoadBanner();
  void LoadBannerIfMissing();
  void OnBannerLoaded();
  void OnBannerLoadFailed();
  void TakeBannerDown();

  bool consent_ = false;
  bool ironSourceInitialized_ = false;
  AdImpressionTracker* impressionTracker_ = nullptr;

  PendingLoad interstitialLoad_;
  int retryInterstitialAttempt_ = 0;
  bool isAdShow_ = false;
  std::string lastInterstitialPlacement_;

  bool isVideoShowed_ = false;
  bool wasRewarded_ = false;
  /// The wait, after a video closed unrewarded, for a reward that the SDK reports late.
  Routine lateReward_;
  std::string lastRewardedPlacement_;

  PendingLoad bannerLoad_;
  bool isBannerCached_ = false;
  /// The banner is wanted on screen.
  bool bannerShowed_ = false;
};

}  // namespace gb::ads
