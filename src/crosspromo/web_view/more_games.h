#pragma once

#include "base/handle.h"
#include "base/random_guid.h"
#include "crosspromo/sources/waterfalls_source.h"
#include "crosspromo/targets/click_targets.h"
#include "crosspromo/web_view/web_view_bridge.h"

namespace gb::Vorlen::CrossPromo {

class MoreGamesController;

/// One opening of the page that lists several games. Only the player closes it.
class MoreGames final : public IAd {
 public:
  static constexpr AdUnit kAdUnit = AdUnit::MoreGames;

  explicit MoreGames(MoreGamesController& controller);

  const std::string& Uid() const { return uid_; }
  bool IsDestroyed() const { return isDestroyed_; }

  /// @throws std::logic_error once it has been hidden or destroyed.
  void Show() override;
  void Click() override { Clicked.Raise(); }
  void Hide() override {}
  void Destroy() override { isDestroyed_ = true; }
  void Impress() override {}

 private:
  Handle<MoreGamesController> controller_;
  std::string uid_ = RandomGuid();
  bool isDestroyed_ = false;
};

/// Has no queues but one page, whose events name the games that were seen and tapped.
class MoreGamesController final : public IAdUnitController,
                                  public IMoreGamesController,
                                  public IAdEventReceiver {
 public:
  explicit MoreGamesController(CrossPromoService& service) : service_(service) {}

  bool IsAvailable() const override { return !hostHtmlLocalPath_.empty(); }
  /// The same ad until its page has been hidden, whatever the placement.
  std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
  void SetWaterfallsData(std::vector<WaterfallEntry>) override {}
  bool IsAdAvailableForPlacement(const std::string&) override { return IsAvailable(); }
  void AdvanceQueue(const std::string&) override {}

  /// The page is available at once, from its address until it has been downloaded. Unless that is
  /// the local server's, it is only ever fetched over https. The downloaded page stays in the
  /// cache while the controller lives; if it is gone all the same, it opens from its address and is
  /// downloaded again.
  void SetMoreGamesData(const std::string& contentUrl, MoreGamesAdInfos adInfos) override;
  void HandleAdEvent(const std::string& adId, const std::string& eventId,
                     const std::string& data) override;

  void ShowMoreGames();

 private:
  std::string RejectedGames() const;
  void OnShown(const std::string& data);
  void OnHidden();
  void OnClick(const std::string& data);
  void OnImpression(const std::string& data);
  Task<> HandleClick(std::string productId);
  void DownloadPage();

  CrossPromoService& service_;
  std::string hostHtmlLocalPath_;
  /// Where the page is fetched from.
  std::string pageUrl_;
  Assets::CacheHold pageHold_;
  MoreGamesAdInfos adInfos_;
  ClickTargetUsingV3Waterfall clickTarget_;
  std::shared_ptr<MoreGames> currentAd_;
  bool isDisplaying_ = false;
  LifetimeScope pageDownload_;
};

}  // namespace gb::Vorlen::CrossPromo
