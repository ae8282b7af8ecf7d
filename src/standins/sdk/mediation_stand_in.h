#pragma once

#include <string>

#include "base/handle.h"
#include "engine/scene/node.h"
#include "platform/sdk/mediation_sdk.h"
#include "standins/stand_in.h"

namespace gb::standins {

/// Fills every request with a test ad, as far as the ads and network switches allow, and reports a
/// paid impression for each. No placement is ever capped.
class MediationStandIn final : public StandIn, public platform::MediationSdk {
 public:
  explicit MediationStandIn(Outside& outside);

  // Replaces the previous listener. Impressions are counted and summed even while none is set.
  void SetImpressionListener(std::function<void(platform::AdImpression)> listener) override {
    impressionListener_ = std::move(listener);
  }
  void SetClientSideCallbacks(bool enabled) override;
  void SetUserId(const std::string& id) override;
  void SetMetaData(const std::string& key, const std::string& value) override;
  void ShouldTrackNetworkState(bool track) override;
  void SetConsent(bool granted) override;
  void SetSegment(const platform::SdkTexts& customParameters) override;
  void Init(const std::string& appKey) override;
  void OnApplicationPause(bool paused) override;

  // Returns the state stored at initialization and on switch changes, which is also what the next
  // change is compared with.
  bool IsRewardedVideoAvailable() const override { return isVideoAvailable_; }
  bool IsRewardedVideoPlacementCapped(const std::string&) const override { return false; }
  void ShowRewardedVideo(const std::string& placement) override;

  void LoadInterstitial() override;
  // Asks for the fill again, so a loaded interstitial stops being ready while the network switch
  // is off and is ready again, without a new load, once it is back on.
  bool IsInterstitialReady() const override { return isInterstitialLoaded_ && HasFill(); }
  bool IsInterstitialPlacementCapped(const std::string&) const override { return false; }
  void ShowInterstitial(const std::string& placement) override;

  void LoadBanner() override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  void ValidateIntegration() override { Record("validateIntegration"); }
  void LaunchTestSuite() override { Record("launchTestSuite"); }

  /// Reports an impression as if an ad had been shown.
  void ReportImpression(const std::string& adUnit, const std::string& placement,
                        std::optional<double> revenue);

 private:
  bool HasFill() const;
  bool CanShow() const;
  void UpdateVideoAvailability();
  void OpenVideo(const std::string& placement);
  void OpenInterstitial(const std::string& placement);
  void OpenBanner();

  std::function<void(platform::AdImpression)> impressionListener_;
  bool isInitialized_ = false;
  bool isVideoAvailable_ = false;
  bool isInterstitialLoaded_ = false;
  // Shared by videos and interstitials; banners neither set nor check it.
  bool isFullScreenAdOpen_ = false;
  // Empty until a banner has loaded and again after DestroyBanner. A hidden banner stays held.
  Handle<Node> banner_;
  int impressions_ = 0;
  double lifetimeRevenue_ = 0;
};

}  // namespace gb::standins
