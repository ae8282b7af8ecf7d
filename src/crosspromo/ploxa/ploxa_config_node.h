/*
 * Holds the settings for the Ploxa server: its address, the page around banners and the ad units
 * to ask for. `Load` looks the node up in the core configuration by its key. The waterfall source
 * keeps the node it loaded, while the impression target loads it again for each event.
 */
#pragma once

#include "framework/core/core.h"

namespace gb::Vorlen::CrossPromo::Ploxa {

inline constexpr const char* kLogPreamble = "[ploxa]";

class PloxaConfigNode final : public ConfigNode, public IVersionedConfigNode {
 public:
  static constexpr const char* kConfigNodeKey = "CrossPromo.Ploxa";
  static constexpr const char* kDefaultServiceUrl = "https://ploxa-dev.vorlen.example/";

  std::string serviceUrl = kDefaultServiceUrl;
  /// The page around every banner.
  std::string bannerHtmlContainer = "http://content.vorlen.example/test/banner.html";
  // These flags count twice: a unit switched off is left out of the request, and its list in the
  // reply is ignored.
  bool queryForBanners = true;
  bool queryForEmbeddedSquare = true;
  bool queryForInterstitials = true;
  bool queryForRewarded = true;

  static std::shared_ptr<PloxaConfigNode> Load() {
    return Core::Config().GetConfigNode<PloxaConfigNode>(kConfigNodeKey);
  }

  std::string Key() const override { return kConfigNodeKey; }

  // Replaces one exact address, the plain http form of the default, and leaves others as they are.
  // True means that the value has changed; a second call returns false.
  bool UpgradeVersion() override {
    if (serviceUrl != "http://ploxa-dev.vorlen.example/") {
      return false;
    }
    serviceUrl = kDefaultServiceUrl;
    return true;
  }

  static void Describe(TypeBuilder<PloxaConfigNode>& type) {
    type.Name("Vorlen.CrossPromo.Ploxa.PloxaConfigNode", "CrossPromo");
    type.Field("serviceUrl", &PloxaConfigNode::serviceUrl);
    type.Field("bannerHtmlContainer", &PloxaConfigNode::bannerHtmlContainer);
    type.Field("queryForBanners", &PloxaConfigNode::queryForBanners);
    type.Field("queryForEmbeddedSquare", &PloxaConfigNode::queryForEmbeddedSquare);
    type.Field("queryForInterstitials", &PloxaConfigNode::queryForInterstitials);
    type.Field("queryForRewarded", &PloxaConfigNode::queryForRewarded);
  }
};

}  // namespace gb::Vorlen::CrossPromo::Ploxa
