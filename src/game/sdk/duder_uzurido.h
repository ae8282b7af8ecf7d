#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "game/sdk/ad_placements.h"

namespace gb {

class Texture;

/// The game's one door to advertising and the outside services around it. The static functions
/// may be called at any time; without a game scene nothing is available.
///
/// Callbacks are kept until they are answered, so guard them with their owner.
class DUDERUzurido : public Component, public SceneInstance<DUDERUzurido> {
 public:
  using PloxaVariant = gb::PloxaVariant;
  /// The picture is null when the profile has none that can be shown.
  using AvatarCallback = std::function<void(std::shared_ptr<Texture>, const std::string& name)>;

  static inline Event<> onVideoWatched;
  static inline Event<> onRemoteConfigFetched;

  // Rewarded videos.

  /// Saying no may put up the no-internet notice.
  static bool IsVideoAvailable(VideoVariant variant);
  /// `callback` gets true if the reward was earned. A second request takes the place of the
  /// first, which is then never answered.
  static void WatchVideo(std::function<void(bool)> callback, VideoVariant variant,
                         std::function<void()> videoStartCallback = {});

  // Interstitials and the banner.

  static InterstitialPlacementVariant GetInterstitialPlacementVariant();
  /// The game's own rules allow an interstitial now.
  static bool IsInterstitialAvailableFromGame();
  static bool IsInterstitialAvailable(std::string_view placement = kInterstitialPlacement);
  static void ShowInterstitial(std::string_view placement = kInterstitialPlacement,
                               std::function<void()> interstitialStartCallback = {});
  static void ShowBanner();
  static void HideBanner();
  /// See `MediatedAds::HoldBannerBack`.
  static void HoldBannerBack(bool held);

  // The cross-promotion square ad. A call for the variant that is not in force does nothing.

  static PloxaVariant CurrentVariant();
  static void ShowPloxa(bool unlockShow, PloxaVariant variant, bool withoutCount = false);
  /// With `lockShow` it stays away until a `ShowPloxa` with `unlockShow`.
  static void HidePloxa(bool lockShow, PloxaVariant variant);

  // Social login.

  static bool FacebookIsLoggedIn();
  /// `login` is answered first, with false also when no login could be started.
  static void FacebookLogInAndGetAvatarAndName(AvatarCallback avatar,
                                               std::function<void(bool)> login = {});
  static void FacebookLogOut(std::function<void()> callback);
  /// Answers at once from the stored profile, or logs in to get one.
  static void GetFacebookAvatarAndName(AvatarCallback callback);

  // Rating, consent and store review.

  static void ShowRateMe();
  static void RateMeOpenStore(bool appReviews);
  static void ShowConsent();
  static bool IsInReviewMode();
  static bool IsInReview();

  // Analytics and remote configuration.

  static void SendEvent(std::string_view eventName);
  static bool IsRemoteConfigReady();
  /// Empty until the configuration has arrived.
  static std::string GetRemoteParameter(std::string_view key);

 private:
  void OnUpdate() override;
  void OnPause(bool paused) override;

  void InitPM();
  void AttachToFramework();
  void OnSdkStarting();

  bool isLaunched_ = false;
};

}  // namespace gb
