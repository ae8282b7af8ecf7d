/*
 * Holds the settings for requests to the cross-promotion server: where they go, which ad units are
 * asked for, and which store and region are reported. As initialized, a node uses the production
 * server and has every unit switched on but More Games. Describe ties each setting to the name it
 * is known by in the type's description.
 */
#pragma once

#include "framework/config/config_node.h"

namespace gb::Vorlen::CrossPromo::WaterfallSource {

// GetPlatformID maps each store to a platform id and throws for a value it doesn't list, so a new
// store needs a case there too.
enum class EmulatedStore { GooglePlay, AmazonApps, SamsungGalaxy };

// The names are separate text: renaming an enumerator doesn't change them, and a new one has to be
// added by hand.
inline void Describe(TypeBuilder<EmulatedStore>& type) {
  using enum EmulatedStore;
  type.Value("GooglePlay", GooglePlay).Value("AmazonApps", AmazonApps);
  type.Value("SamsungGalaxy", SamsungGalaxy);
}

class CrossPromoWaterfallSourceConfigNode final : public ConfigNode {
 public:
  static constexpr const char* kConfigNodeKey = "CrossPromoWaterfallSourceConfigNode";
  static constexpr const char* kProductionServerUrl = "https://crosspromo.vorlen.example";
  static constexpr const char* kQueueApiRoute = "/api/runtime/queue";
  // Joined to whichever address ServiceUrl picks, so a custom server has to answer on this route
  // as well.
  static constexpr const char* kMoreGamesApiRoute = "/api/runtime/MoreGamesQueue";

  // While this is true, ServiceUrl ignores `customServerUrl`.
  bool useProductionServer = true;
  std::string customServerUrl;
  bool queryForBanners = true;
  bool queryForEmbeddedSquare = true;
  bool queryForInterstitials = true;
  bool queryForRewarded = true;
  bool queryForMoreGames = false;
  bool queryForInteractiveIcons = true;
  /// The page around every banner.
  std::string bannerHtmlContainer = "https://assets.vorlen.example/templates/banner-container.html";
  /// Sends "Global" as the region, instead of the device's country.
  bool useGlobalRegion = true;
  /// Pretends that `emulatedTargetStore` installed the game.
  bool emulateTargetStore = false;
  // GetPlatformID reads this only while `emulateTargetStore` is on.
  EmulatedStore emulatedTargetStore = EmulatedStore::GooglePlay;

  std::string Key() const override { return kConfigNodeKey; }

  static void Describe(TypeBuilder<CrossPromoWaterfallSourceConfigNode>& type) {
    using Node = CrossPromoWaterfallSourceConfigNode;
    type.Name("Vorlen.CrossPromo.WaterfallSource.CrossPromoWaterfallSourceConfigNode",
              "CrossPromo");
    // A new setting needs its own line here, or the description doesn't include it.
    type.Field("useProductionServer", &Node::useProductionServer);
    type.Field("customServerUrl", &Node::customServerUrl);
    type.Field("queryForBanners", &Node::queryForBanners);
    type.Field("queryForEmbeddedSquare", &Node::queryForEmbeddedSquare);
    type.Field("queryForInterstitials", &Node::queryForInterstitials);
    type.Field("queryForRewarded", &Node::queryForRewarded);
    type.Field("queryForMoreGames", &Node::queryForMoreGames);
    type.Field("queryForInteractiveIcons", &Node::queryForInteractiveIcons);
    type.Field("bannerHtmlContainer", &Node::bannerHtmlContainer);
    type.Field("useGlobalRegion", &Node::useGlobalRegion);
    type.Field("emulateTargetStore", &Node::emulateTargetStore);
    type.Field("emulatedTargetStore", &Node::emulatedTargetStore);
  }
};

}  // namespace gb::Vorlen::CrossPromo::WaterfallSource
