#pragma once

#include <string>
#include <vector>

#include "framework/assets/cache.h"
#include "framework/types/type_builder.h"

// What travels from an ad server's reply, through a queue, to an ad on the screen.
namespace gb::Vorlen::CrossPromo {

inline constexpr const char* kDefaultPlacement = "default";

/// A promoted game: where a tap on its ad leads, and who is told.
struct DisplayedAdInfo {
  std::string placementIdentifier;
  std::string creationId;
  /// The game's package, by which it is known to be installed.
  std::string promotedAppId;
  std::string promotedAppName;
  std::vector<std::string> clickTrackingUrls;
  std::vector<std::string> impressionTrackingUrls;
  std::string promotedMediaType;
  std::string appStoreProductPageId;
  /// Opened in place of the tracking addresses.
  std::string alternativeClickUrl;
  /// The game's package in the store, and that store's own.
  std::string bundleId;
  std::string vendorBundleId;
  std::string appStoreId;
  /// Open `storeUrl` rather than follow the tracking addresses.
  bool useDefaultPage = false;
  std::string storeUrl;
  /// Opened in place of a store.
  std::string webUrl;
  std::string utmSource;
  bool alreadyClicked = false;
  bool alreadyImpressed = false;

  /// Every field by its name, for a log.
  std::string ToString() const;

  static void Describe(TypeBuilder<DisplayedAdInfo>& type);
};

/// One ad as a source delivers it.
struct WaterfallEntry {
  /// Its `placementIdentifier` names the queue that the ad joins.
  DisplayedAdInfo info{.placementIdentifier = kDefaultPlacement};
  /// The page around the creative, for the formats that have one.
  std::string hostAssetUrl;
  /// The video or the picture.
  std::string contentAssetUrl;

  static void Describe(TypeBuilder<WaterfallEntry>& type);
};

/// An element of a queue: an ad, and its files once they are downloaded.
struct AdData {
  WaterfallEntry entry;
  std::string localHostAssetUrl;
  std::string localContentAssetUrl;
  /// Keep the files above in the cache while the element, or an ad made of it, lives.
  std::vector<Assets::CacheHold> cacheHolds;

  bool HostAssetReady() const { return entry.hostAssetUrl.empty() || !localHostAssetUrl.empty(); }
  bool ContentAssetReady() const {
    return entry.contentAssetUrl.empty() || !localContentAssetUrl.empty();
  }
  bool IsReady() const { return HostAssetReady() && ContentAssetReady(); }
};

}  // namespace gb::Vorlen::CrossPromo
