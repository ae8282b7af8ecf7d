#pragma once

#include <memory>
#include <vector>

#include "crosspromo/cross_promo_config_node.h"
#include "crosspromo/queues/ad_filter.h"
#include "crosspromo/queues/ad_unit_controller.h"
#include "crosspromo/queues/assets_download_manager.h"
#include "crosspromo/sources/waterfalls_source.h"
#include "crosspromo/targets/targets.h"
#include "framework/core/core_service.h"

namespace gb::Vorlen::CrossPromo {

/// Hands out ads for the maker's other games, and reports their impressions and clicks.
///
/// The configured source asks a server for queues of ads and gives them to the controller of each
/// unit, which downloads their files ahead. An ad is available only once its files are here, so
/// showing one never waits for the network. Main thread only.
class CrossPromoService final : public CoreService {
 public:
  CrossPromoService();

  /// The service while it is initialized, else null.
  static CrossPromoService* Running();

  /// Stays false without a usable source.
  bool IsInitialized() const override { return configNode_ != nullptr; }

  /// A new ad for the next ready element, or null. No placement means the unit's default one.
  std::shared_ptr<IAd> GetAd(AdUnit adUnit, const NullableString& placement = {});
  bool IsAdAvailable(AdUnit adUnit, const NullableString& placement = {});

  // The same by ad class.
  template <class T>
  std::shared_ptr<T> GetAd(const NullableString& placement = {}) {
    return std::dynamic_pointer_cast<T>(GetAd(T::kAdUnit, placement));
  }
  template <class T>
  bool IsAdAvailable(const NullableString& placement = {}) {
    return IsAdAvailable(T::kAdUnit, placement);
  }
  /// Always `count` slots, of which some may be null.
  template <class T>
  std::vector<std::shared_ptr<T>> GetAdsInBulk(size_t count) {
    std::vector<std::shared_ptr<T>> ads(count);
    for (std::shared_ptr<T>& ad : ads) {
      ad = GetAd<T>();
    }
    return ads;
  }

  bool CanShowAd(const AdFilterArgs& args) const { return adFilter_.CanShowAd(args); }

  /// Offers the click to the targets by priority, and tells whether one handled it. The callback
  /// may run inside the call, and is dropped if the service stops first.
  void ExecuteClickAsync(AdUnit adUnit, DisplayedAdInfo info, std::function<void(bool)> callback);
  void ExecuteImpression(AdUnit adUnit, DisplayedAdInfo info, bool doAdvanceQueue);

  /// @throws std::out_of_range for a value that is no unit.
  IAdUnitController& GetAdUnitController(AdUnit adUnit);
  /// Null unless the service is initialized.
  const AdUnitConfiguration* GetAdUnitConfiguration(AdUnit adUnit) const;
  AssetsDownloadManager& GetAssetsDownloadManager() { return assetsDownloadManager_; }
  IWaterfallsSource* WaterfallsSource() const { return waterfallsSource_.get(); }

  static void Describe(TypeBuilder<CrossPromoService>& type);

 private:
  void Initialize() override;
  void Deinitialize() override;

  std::string PlacementOrDefault(AdUnit adUnit, const NullableString& placement) const;
  Task<> DispatchClick(AdUnit adUnit, DisplayedAdInfo info, std::function<void(bool)> callback);
  Task<> DispatchImpression(AdUnit adUnit, DisplayedAdInfo info);

  std::shared_ptr<CrossPromoConfigNode> configNode_;
  LocalAdFilter adFilter_;
  AssetsDownloadManager assetsDownloadManager_;
  /// In the order of `AdUnit`.
  std::vector<std::unique_ptr<IAdUnitController>> controllers_;
  std::shared_ptr<IWaterfallsSource> waterfallsSource_;
  std::vector<std::shared_ptr<IImpressionTarget>> impressionTargets_;
  std::vector<std::shared_ptr<IClickTarget>> clickTargets_;
  LifetimeScope dispatches_;
};

}  // namespace gb::Vorlen::CrossPromo
