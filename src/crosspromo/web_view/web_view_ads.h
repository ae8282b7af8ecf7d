#pragma once

#include <optional>

#include "crosspromo/queues/assets_download_manager.h"
#include "crosspromo/tracked_ad.h"

namespace gb::Vorlen::CrossPromo {

/// An ad that is a downloaded page around a downloaded creative. `Shown` or `ShowFailed` comes in
/// a later frame than `Show`, and `Shown` follows the impression. A creative that is a picture is
/// decoded away from the frame before the page is shown; if it fails, it leaves the cache and the
/// show fails. After a show that failed, a creative that is no picture, or whose address names a
/// video, leaves the cache unless it opens as a video; a creative that can be shown leaves the page
/// at fault, and the page leaves the cache until it is next wanted. A file that has left the cache
/// fails the show at once, and is fetched again.
class WebViewAd : public TrackedAd {
 public:
  void Show() final;
  void Destroy() override { isDestroyed_ = true; }

  /// What the page answered to `Show`; for the controller.
  virtual void OnAdExecuted(bool success);

 protected:
  WebViewAd(AdUnit adUnit, const AdData& element);

  /// The ad is kept until then.
  void NextFrame(std::function<void()> call);

 private:
  void ShowPage();
  /// Why the creative cannot be shown, if it cannot.
  std::optional<std::string> CreativeFault() const;
  static void Drop(const std::string& remoteUrl, const std::string& reason,
                   void (AssetsDownloadManager::*drop)(const std::string&, const std::string&));

  std::string localHostAssetUrl_;
  std::string localContentAssetUrl_;
  std::string remoteHostAssetUrl_;
  std::string remoteContentAssetUrl_;
  std::vector<Assets::CacheHold> cacheHolds_;
  bool isDestroyed_ = false;
};

/// May be shown again after `Hide`. A failed show destroys it.
class Banner final : public WebViewAd {
 public:
  static constexpr AdUnit kAdUnit = AdUnit::Banner;

  explicit Banner(const AdData& element) : WebViewAd(kAdUnit, element) {}

  void Click() override;
  /// Raises `Hidden` at once.
  void Hide() override;
  /// Also unloads the page.
  void Destroy() override;
  void DestroyInternal() { WebViewAd::Destroy(); }
  void OnAdExecuted(bool success) override;
};

class Interstitial final : public WebViewAd {
 public:
  static constexpr AdUnit kAdUnit = AdUnit::Interstitial;

  explicit Interstitial(const AdData& element) : WebViewAd(kAdUnit, element) {}

  /// Raises `Hidden` in the next frame. Only the player closes the page.
  void Hide() override;
};

class Rewarded final : public WebViewAd {
 public:
  static constexpr AdUnit kAdUnit = AdUnit::Rewarded;

  /// With `GrantReward`, just before `Hidden`.
  Event<bool> HiddenWithResult;

  explicit Rewarded(const AdData& element) : WebViewAd(kAdUnit, element) {}

  bool GrantReward() const { return grantReward_; }

  /// Both end the ad in the next frame. Only the player closes the page.
  void Hide() override { HideWithResult(false); }
  void HideWithResult(bool grantReward);

 private:
  bool grantReward_ = false;
};

}  // namespace gb::Vorlen::CrossPromo
