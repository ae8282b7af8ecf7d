#pragma once

#include <optional>
#include <set>
#include <string>

#include "base/callback.h"
#include "engine/scene/system.h"
#include "game/sdk/ad_placements.h"

namespace gb {

/// The rewarded videos, interstitials and banner behind `DUDERUzurido`: when the game allows them,
/// and what happens to it while one plays. Like the ads themselves, it outlives a scene.
class MediatedAds final : public System {
 public:
  static MediatedAds& Current();

  MediatedAds();

  bool IsVideoAvailable(VideoVariant variant);
  void WatchVideo(std::function<void(bool)> callback, VideoVariant variant, Action started);

  static bool IsInterstitialAvailableFromGame();
  void ShowInterstitial(std::string placement, Action started);

  void ShowBanner();
  void HideBanner();
  /// While held back, no banner is on the screen, so that its strip can tell something more
  /// urgent; one that was asked for comes when it is let go.
  void HoldBannerBack(bool held);

 private:
  void Update() override;
  void PutBannerUp();

  void OnVideoEnded(bool rewarded);
  void OnInterstitialEnded();
  void PresentInterstitial(const std::string& placement);
  void Mute();
  void Unmute();

  std::function<void(bool)> videoCallback_;
  Action videoStartedCallback_;
  Action interstitialStartedCallback_;
  /// The placements whose missing video has been reported already.
  std::set<VideoVariant> isPlacementShown_;
  /// The volume to go back to, while an ad has the game muted.
  std::optional<float> audioListenerVolume_;
  bool sfxStateBeforeWatchVideo_ = false;
  bool isInterstitialCacheTurnedOn_ = false;
  bool banerIsActive_ = false;
  bool bannerHeldBack_ = false;
  /// The SDK drops a request that comes before it has started, so that one is made again.
  bool bannerWaitsForSdk_ = false;
};

}  // namespace gb
