#pragma once

#include <string>

#include "base/event.h"

namespace gb::ads {

/// An ad mediation, as the ad mechanisms use it. Events with a text carry the placement.
class IAdsProvider : public virtual Trackable {
 public:
  Event<> GetInterstitialRequestEvent;
  Event<> InterstitialCachedSuccessfulEvent;
  Event<> InterstitialCachedFailEvent;
  Event<const std::string&> InterstitialDisplayEvent;
  Event<> InterstitialClickedEvent;
  /// An interstitial could not be shown, or has closed.
  Event<> AdFailEvent;
  Event<> EndOfAdEvent;

  Event<> GetVideoRequestEvent;
  Event<> VideoCachedSuccessfulEvent;
  Event<> VideoCachedFailEvent;
  Event<const std::string&> VideoDisplayEvent;
  Event<> VideoClickEvent;
  Event<> VideoSuccessEvent;
  Event<> VideoCanceledEvent;
  Event<const std::string&> VideoFailEvent;

  /// Comes twice for a banner that is wanted when it has loaded.
  Event<> BannerShowEvent;
  Event<> BannerHideEvent;
  Event<> BannerIsNotShownEvent;
  /// With the name of the network.
  Event<const std::string&> ClickOnBannerEvent;

  /// Takes effect at `Initialize`.
  virtual void SetConsent(bool granted) = 0;
  virtual void Initialize(bool loadsInterstitialsByItself) = 0;

  virtual void StartCachingInterstitial() = 0;
  /// Also starts a load when there is none.
  virtual bool IsInterstitialReady(const std::string& placement) = 0;
  virtual void ShowAdWithLocation(const std::string& placement) = 0;

  virtual bool IsVideoAvailable(const std::string& placement) = 0;
  virtual bool IsVideoShowed() const = 0;
  virtual void ShowVideo(const std::string& placement) = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

}  // namespace gb::ads
