#include "crosspromo/cross_promo_config_node.h"

#include "framework/core/core.h"

namespace gb::Vorlen::CrossPromo {

void AdUnitConfiguration::Describe(TypeBuilder<AdUnitConfiguration>& type) {
  type.Field("defaultPlacementIdentifier", &AdUnitConfiguration::defaultPlacementIdentifier);
  type.Field("adsDownloadedInAdvance", &AdUnitConfiguration::adsDownloadedInAdvance);
}

void Describe(TypeBuilder<EmbeddedSquareBehaviourOnClick>& type) {
  using enum EmbeddedSquareBehaviourOnClick;
  type.Value("DoNothing", DoNothing).Value("ShowNextVideo", ShowNextVideo).Value("Hide", Hide);
}

void EmbeddedSquareAdUnitConfiguration::Describe(
    TypeBuilder<EmbeddedSquareAdUnitConfiguration>& type) {
  type.Bases<AdUnitConfiguration>();
  type.Field("behaviourOnClick", &EmbeddedSquareAdUnitConfiguration::behaviourOnClick);
  type.Field("nextVideoDelay", &EmbeddedSquareAdUnitConfiguration::nextVideoDelay);
}

void CrossPromoConfigNode::Describe(TypeBuilder<CrossPromoConfigNode>& type) {
  using Node = CrossPromoConfigNode;
  type.Name("Vorlen.CrossPromo.CrossPromoConfigNode", "CrossPromo");
  type.Field("waterfallsSource", &Node::waterfallsSource);
  type.Field("embeddedSquareConfiguration", &Node::embeddedSquareConfiguration);
  type.Field("bannerConfiguration", &Node::bannerConfiguration);
  type.Field("interstitialConfiguration", &Node::interstitialConfiguration);
  type.Field("rewardedConfiguration", &Node::rewardedConfiguration);
  type.Field("moreGamesConfiguration", &Node::moreGamesConfiguration);
  type.Field("interactiveIconsConfiguration", &Node::interactiveIconsConfiguration);
  type.Field("maximumConcurrentDownloads", &Node::maximumConcurrentDownloads);
}

std::shared_ptr<CrossPromoConfigNode> CrossPromoConfigNode::Load() {
  return Core::Config().GetConfigNode<CrossPromoConfigNode>(kConfigNodeKey);
}

const AdUnitConfiguration& CrossPromoConfigNode::Of(AdUnit adUnit) const {
  switch (adUnit) {
    case AdUnit::EmbeddedSquare:
      return embeddedSquareConfiguration;
    case AdUnit::Banner:
      return bannerConfiguration;
    case AdUnit::Interstitial:
      return interstitialConfiguration;
    case AdUnit::Rewarded:
      return rewardedConfiguration;
    case AdUnit::MoreGames:
      return moreGamesConfiguration;
    case AdUnit::InteractiveIcon:
      return interactiveIconsConfiguration;
  }
  throw std::out_of_range("adUnit");
}

}  // namespace gb::Vorlen::CrossPromo
