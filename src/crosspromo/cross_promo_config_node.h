#pragma once

#include "crosspromo/ad.h"
#include "crosspromo/ad_records.h"
#include "framework/config/config_node.h"

namespace gb::Vorlen::CrossPromo {

struct AdUnitConfiguration {
  std::string defaultPlacementIdentifier = kDefaultPlacement;
  /// How many ads of each placement are downloaded as soon as a waterfall arrives.
  int adsDownloadedInAdvance = 1;

  static void Describe(TypeBuilder<AdUnitConfiguration>& type);
};

enum class EmbeddedSquareBehaviourOnClick { DoNothing, ShowNextVideo, Hide };

struct EmbeddedSquareAdUnitConfiguration : AdUnitConfiguration {
  EmbeddedSquareAdUnitConfiguration() { adsDownloadedInAdvance = 2; }

  EmbeddedSquareBehaviourOnClick behaviourOnClick = EmbeddedSquareBehaviourOnClick::ShowNextVideo;
  /// In seconds.
  float nextVideoDelay = 0.5f;

  static void Describe(TypeBuilder<EmbeddedSquareAdUnitConfiguration>& type);
};

void Describe(TypeBuilder<EmbeddedSquareBehaviourOnClick>& type);

class CrossPromoConfigNode final : public ConfigNode {
 public:
  static constexpr const char* kConfigNodeKey = "CrossPromo";
  /// Taken out of the pages of full-screen ads, so that nothing pauses their video.
  static constexpr const char* kVideoPauseJsCallString =
      "document.getElementById('main_video').pause();";

  /// The full type name of an `IWaterfallsSource`. Without one there are no ads.
  std::string waterfallsSource;
  EmbeddedSquareAdUnitConfiguration embeddedSquareConfiguration;
  AdUnitConfiguration bannerConfiguration;
  AdUnitConfiguration interstitialConfiguration;
  AdUnitConfiguration rewardedConfiguration;
  AdUnitConfiguration moreGamesConfiguration;
  AdUnitConfiguration interactiveIconsConfiguration;
  int maximumConcurrentDownloads = 3;

  static std::shared_ptr<CrossPromoConfigNode> Load();

  std::string Key() const override { return kConfigNodeKey; }
  /// @throws std::out_of_range for a value that is no unit.
  const AdUnitConfiguration& Of(AdUnit adUnit) const;

  static void Describe(TypeBuilder<CrossPromoConfigNode>& type);
};

}  // namespace gb::Vorlen::CrossPromo
