/*
 * Holds the records that are written as the request to the cross-promotion server and read from
 * its replies. Each record's Describe ties a JSON key to a member, and the nested records are
 * described in the same way. The key strings are the contract with the server: a member can be
 * renamed freely, but a changed key no longer matches.
 */
#pragma once

#include "framework/types/type_builder.h"

// The JSON bodies of the cross-promotion server.
namespace gb::Vorlen::CrossPromo::WaterfallSource {

struct CrossPromoScreenResolution {
  int width = 0;
  int height = 0;

  static void Describe(TypeBuilder<CrossPromoScreenResolution>& type) {
    type.Field("width", &CrossPromoScreenResolution::width);
    type.Field("height", &CrossPromoScreenResolution::height);
  }
};

/// The body of both requests.
struct CrossPromoWaterfallQuery {
  // The app that asks, not a promoted game. The queue reply repeats it, and a difference is
  // logged.
  std::string productId;
  // Holds kDefaultIdfa when the player has refused consent or no identifier could be had.
  std::string idfa;
  NullableString idfv;
  NullableString gaid;
  std::string userCountry;
  std::string userRegion;
  CrossPromoScreenResolution resolution;
  std::string osType;
  NullableString osVersion;
  int deviceMemory = 0;
  NullableString userAgent;
  std::vector<std::string> supportedClickTargets;
  // Names from the unit table of the waterfall source, such as "banner" or "rewarded", for the
  // units that the configuration turns on. The queue request is not sent when there are none.
  std::vector<std::string> adUnits;

  static void Describe(TypeBuilder<CrossPromoWaterfallQuery>& type) {
    type.Field("productId", &CrossPromoWaterfallQuery::productId);
    type.Field("idfa", &CrossPromoWaterfallQuery::idfa);
    type.Field("idfv", &CrossPromoWaterfallQuery::idfv);
    type.Field("gaid", &CrossPromoWaterfallQuery::gaid);
    type.Field("userCountry", &CrossPromoWaterfallQuery::userCountry);
    type.Field("userRegion", &CrossPromoWaterfallQuery::userRegion);
    type.Field("resolution", &CrossPromoWaterfallQuery::resolution);
    type.Field("osType", &CrossPromoWaterfallQuery::osType);
    type.Field("osVersion", &CrossPromoWaterfallQuery::osVersion);
    type.Field("deviceMemory", &CrossPromoWaterfallQuery::deviceMemory);
    type.Field("userAgent", &CrossPromoWaterfallQuery::userAgent);
    type.Field("supportedClickTargets", &CrossPromoWaterfallQuery::supportedClickTargets);
    type.Field("adUnits", &CrossPromoWaterfallQuery::adUnits);
  }
};

// The page identifier is copied into the ad as it is, and plays no part in whether an entry is
// accepted.
struct CrossPromoAppStoreClickTarget {
  std::string productPageId;

  static void Describe(TypeBuilder<CrossPromoAppStoreClickTarget>& type) {
    type.Field("productPageId", &CrossPromoAppStoreClickTarget::productPageId);
  }
};

struct CrossPromoWebTarget {
  std::string url;

  static void Describe(TypeBuilder<CrossPromoWebTarget>& type) {
    type.Field("url", &CrossPromoWebTarget::url);
  }
};

// One shape serves Google Play, Amazon and Samsung, so the code that picks a store can treat them
// alike.
struct CrossPromoAndroidTarget {
  std::string url;
  bool useDefaultPage = false;
  std::string bundleId;
  // May be empty, in which case the waterfall source puts its own default in its place.
  std::string utmSource;

  static void Describe(TypeBuilder<CrossPromoAndroidTarget>& type) {
    type.Field("url", &CrossPromoAndroidTarget::url);
    type.Field("useDefaultPage", &CrossPromoAndroidTarget::useDefaultPage);
    type.Field("bundleId", &CrossPromoAndroidTarget::bundleId);
    type.Field("utmSource", &CrossPromoAndroidTarget::utmSource);
  }
};

/// A game's place in each store.
struct CrossPromoClickTarget {
  // These two are plain members, so a reply that leaves them out yields empty strings and not a
  // missing target.
  CrossPromoAppStoreClickTarget appStore;
  CrossPromoWebTarget web;
  // The three Android stores are optional because the choice of a store depends on whether one was
  // given at all. An item whose chosen store and Google Play are both absent is skipped.
  std::optional<CrossPromoAndroidTarget> googlePlay;
  std::optional<CrossPromoAndroidTarget> amazonStore;
  std::optional<CrossPromoAndroidTarget> samsungStore;

  static void Describe(TypeBuilder<CrossPromoClickTarget>& type) {
    type.Field("appStore", &CrossPromoClickTarget::appStore);
    type.Field("web", &CrossPromoClickTarget::web);
    type.Field("googlePlay", &CrossPromoClickTarget::googlePlay);
    type.Field("amazonStore", &CrossPromoClickTarget::amazonStore);
    type.Field("samsungStore", &CrossPromoClickTarget::samsungStore);
  }
};

struct CrossPromoAnalyticsItem {
  std::string uri;

  static void Describe(TypeBuilder<CrossPromoAnalyticsItem>& type) {
    type.Field("uri", &CrossPromoAnalyticsItem::uri);
  }
};

// The two lists become the click and impression tracking addresses of the ad. Either may be empty,
// and the ad then has no such addresses.
struct CrossPromoAnalytics {
  std::vector<CrossPromoAnalyticsItem> onClick;
  std::vector<CrossPromoAnalyticsItem> onImpression;

  static void Describe(TypeBuilder<CrossPromoAnalytics>& type) {
    type.Field("onClick", &CrossPromoAnalytics::onClick);
    type.Field("onImpression", &CrossPromoAnalytics::onImpression);
  }
};

/// One creative.
struct QueueAsset {
  std::string url;
  // Tells what the asset is for, such as "hdBannerFormat" or "htmlRewardedFormat", so a page is an
  // asset of this list too. It is compared without regard to case, and the first match in an item
  // wins.
  std::string adUnitFormat;
  // Goes to the tracking addresses as af_ad_id, and the original name as af_ad.
  std::string assetId;
  std::string originalName;

  static void Describe(TypeBuilder<QueueAsset>& type) {
    type.Field("url", &QueueAsset::url);
    type.Field("adUnitFormat", &QueueAsset::adUnitFormat);
    type.Field("assetId", &QueueAsset::assetId);
    type.Field("originalName", &QueueAsset::originalName);
  }
};

/// One promoted game.
struct QueueItem {
  std::string productName;
  // The promoted game's identifier as the server has it. The queue code uses it only in log lines;
  // the ad's promotedAppId comes from the chosen store's bundle identifier.
  std::string productId;
  // Several formats of the same ad. An item becomes at most one waterfall entry, whatever the
  // number of its assets.
  std::vector<QueueAsset> assets;
  CrossPromoClickTarget clickTargets;
  CrossPromoAnalytics analytics;

  static void Describe(TypeBuilder<QueueItem>& type) {
    type.Field("productName", &QueueItem::productName);
    type.Field("productId", &QueueItem::productId);
    type.Field("assets", &QueueItem::assets);
    type.Field("clickTargets", &QueueItem::clickTargets);
    type.Field("analytics", &QueueItem::analytics);
  }
};

struct CrossPromoQueue {
  // Compared exactly, case included, with the unit names that were sent. If two queues carry the
  // same name, the first is used.
  std::string adUnit;
  std::vector<QueueItem> queue;

  static void Describe(TypeBuilder<CrossPromoQueue>& type) {
    type.Field("adUnit", &CrossPromoQueue::adUnit);
    type.Field("queue", &CrossPromoQueue::queue);
  }
};

struct CrossPromoWaterfallResponse {
  std::string productId;
  std::vector<CrossPromoQueue> queues;

  static void Describe(TypeBuilder<CrossPromoWaterfallResponse>& type) {
    type.Field("productId", &CrossPromoWaterfallResponse::productId);
    type.Field("queues", &CrossPromoWaterfallResponse::queues);
  }
};

/// The reply for More Games. Its keys are those by which the page names the games.
struct MoreGamesClickInfos {
  std::string htmlUrl;
  // Click targets and analytics are separate maps, so a key found in one is not certain to be in
  // the other.
  OrderedMap<std::string, CrossPromoClickTarget> clickTargets;
  OrderedMap<std::string, CrossPromoAnalytics> analytics;

  static void Describe(TypeBuilder<MoreGamesClickInfos>& type) {
    type.Field("htmlUrl", &MoreGamesClickInfos::htmlUrl);
    type.Field("clickTargets", &MoreGamesClickInfos::clickTargets);
    type.Field("analytics", &MoreGamesClickInfos::analytics);
  }
};

}  // namespace gb::Vorlen::CrossPromo::WaterfallSource
