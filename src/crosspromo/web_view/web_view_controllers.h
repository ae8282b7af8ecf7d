#pragma once

#include <map>

#include "base/math.h"
#include "crosspromo/queues/ad_unit_controller.h"
#include "crosspromo/web_view/web_view_ads.h"
#include "crosspromo/web_view/web_view_bridge.h"

namespace gb::Vorlen::CrossPromo {

/// Keeps the ads it made until their pages are gone, and passes the pages' events on to them.
class WebViewAdController : public AdUnitControllerBase, public IAdEventReceiver {
 public:
  using AdUnitControllerBase::AdUnitControllerBase;

  std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
  void HandleAdEvent(const std::string& adId, const std::string& eventId,
                     const std::string& data) override;

 protected:
  virtual std::shared_ptr<WebViewAd> MakeAd(const AdData& element) const = 0;
  /// Handles what is neither a click nor the result of a show; false for an unknown event.
  virtual bool HandleOwnEvent(const std::string& adId, const std::string& eventId,
                              const std::string& data) = 0;
  virtual void ReportUnknownAd(const std::string& adId, const std::string& eventId) const;

  /// Null, and reported, for an ad that is not kept.
  std::shared_ptr<WebViewAd> Find(const std::string& adId, const std::string& eventId) const;
  /// The same, and forgets the ad.
  std::shared_ptr<WebViewAd> Take(const std::string& adId, const std::string& eventId);

 private:
  std::map<std::string, std::shared_ptr<WebViewAd>> activeAds_;
};

class BannerController final : public WebViewAdController {
 public:
  explicit BannerController(CrossPromoService& service)
      : WebViewAdController(service, Banner::kAdUnit) {}

  static Vec2 GetSupportedBannerSize() { return {320, 50}; }

  /// Leaves out the entries whose creative is a video.
  void SetWaterfallsData(std::vector<WaterfallEntry> entries) override;
  void HandleAdEvent(const std::string& adId, const std::string& eventId,
                     const std::string& data) override;

 private:
  std::shared_ptr<WebViewAd> MakeAd(const AdData& element) const override;
  bool HandleOwnEvent(const std::string& adId, const std::string& eventId,
                      const std::string& data) override;
  void ReportUnknownAd(const std::string& adId, const std::string& eventId) const override;
};

class InterstitialController final : public WebViewAdController {
 public:
  explicit InterstitialController(CrossPromoService& service)
      : WebViewAdController(service, Interstitial::kAdUnit) {}

 private:
  std::shared_ptr<WebViewAd> MakeAd(const AdData& element) const override {
    return std::make_shared<Interstitial>(element);
  }
  bool HandleOwnEvent(const std::string& adId, const std::string& eventId,
                      const std::string& data) override;
};

class RewardedController final : public WebViewAdController {
 public:
  explicit RewardedController(CrossPromoService& service)
      : WebViewAdController(service, Rewarded::kAdUnit) {}

  std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;

 private:
  std::shared_ptr<WebViewAd> MakeAd(const AdData& element) const override {
    return std::make_shared<Rewarded>(element);
  }
  bool HandleOwnEvent(const std::string& adId, const std::string& eventId,
                      const std::string& data) override;
};

}  // namespace gb::Vorlen::CrossPromo
