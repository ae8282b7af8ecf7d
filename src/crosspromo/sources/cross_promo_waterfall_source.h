#pragma once

#include "crosspromo/sources/more_games_waterfall_source.h"
#include "framework/privacy/consent.h"

namespace gb::Vorlen::CrossPromo::WaterfallSource {

struct CrossPromoQueue;
struct QueueItem;

/// Takes ads from the cross-promotion server. It asks nothing until the player has answered about
/// the advertising identifier, and asks again whenever that answer changes.
class CrossPromoWaterfallSource final : public IWaterfallsSource, public IMoreGamesWaterfallSource {
 public:
  void Initialize(GetAdController getAdController) override;
  void Deinitialize() override;
  void AttachMoreGamesController(IMoreGamesController& controller) override;

  /// Nothing, with the reason logged, for an item that lacks a creative, a page or a store.
  std::optional<WaterfallEntry> ConvertToWaterfallEntry(const QueueItem& item, AdUnit adUnit) const;

  static void Describe(TypeBuilder<CrossPromoWaterfallSource>& type) {
    type.Name("Vorlen.CrossPromo.WaterfallSource.CrossPromoWaterfallSource", "CrossPromo");
    type.Bases<IWaterfallsSource>();
  }

 private:
  void ProcessConsentStatus();
  Task<> FetchIdfaAndQuery();
  void QueryServiceForAds(const std::string& idfa);
  Task<> Request(std::string url, std::string body);
  void ProcessReply(const std::string& json);
  void ProcessQueue(const CrossPromoQueue& queue, AdUnit adUnit);

  GetAdController getAdController_;
  std::shared_ptr<CrossPromoWaterfallSourceConfigNode> config_;
  std::string appId_;
  std::optional<Privacy::ConsentStatus> lastConsentStatus_;
  std::unique_ptr<MoreGamesWaterfallSource> moreGames_;
  LifetimeScope identifierFetch_;
  LifetimeScope running_;
};

}  // namespace gb::Vorlen::CrossPromo::WaterfallSource
