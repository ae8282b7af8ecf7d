#pragma once

#include <memory>

#include "ads_sdk/mediation/ads_provider.h"
#include "crosspromo/ad.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb::ads {

/// Keeps the bottom banner, and takes it down while something covers the screen.
///
/// With "PloxaBannerInterval" above 0, every so many banners are cross-promotion's, beginning with
/// the first; unless it is 0, the banner changes every "BannerRefreshTime" seconds.
class BannerMechanism final : public Component, public SceneInstance<BannerMechanism> {
 public:
  /// A cross-promotion banner has appeared. The provider reports its own.
  Event<> BannerShown;

  /// By this mechanism's last decision, whether or not the source had a banner.
  static bool BannerOnScreen() { return FindInstance() && Instance().bannerOnScreen_; }

  void SetAdsProvider(IAdsProvider& provider);

  /// Does nothing before the mediation has started, or while the screen is covered.
  void ShowBanner();
  /// After a user's action the banner does not come back by itself.
  void HideBanner(bool userAction);

  void FullscreenAdShowed() { SetCovered(interstitialOnScreen_, true); }
  void AfterFullscreenAd() { SetCovered(interstitialOnScreen_, false); }
  void MoreGamesShowed() { SetCovered(moreGamesOnScreen_, true); }
  void AfterMoreGames() { SetCovered(moreGamesOnScreen_, false); }

 private:
  static constexpr float kDefaultRefreshSeconds = 20;

  void OnCreate() override;
  void OnUpdate() override;

  void SetCovered(bool& cover, bool covered);
  void ReadParameters();
  void ShowCrossPromoBanner();
  void DestroyCrossPromoBanner();
  Task<> ShowWhenProviderIsSet();

  Handle<IAdsProvider> provider_;
  Connection bannerCatch_;
  Routine queuedShow_;

  bool bannerOnScreen_ = false;
  bool bannerShouldBeShowed_ = false;
  bool interstitialOnScreen_ = false;
  bool moreGamesOnScreen_ = false;

  /// The banners of this run, from either source.
  int count_ = 0;
  int interval_ = 0;
  float refreshSeconds_ = 0;
  double shownAt_ = 0;
  bool timerRunning_ = false;

  /// Kept from turn to turn until it has been seen for longer than one refresh time.
  std::shared_ptr<Vorlen::CrossPromo::IAd> crossPromoBanner_;
  double crossPromoSeconds_ = 0;
  bool ploxaOnScreen_ = false;
  LifetimeScope crossPromoEvents_;
};

}  // namespace gb::ads
