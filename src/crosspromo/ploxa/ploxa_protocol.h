/*
 * Defines the JSON bodies exchanged with the Ploxa server. `QueuePayload` asks for ads and
 * `QueueResponse` brings them back, nested by ad unit and then by ad; `EventPayload` reports a
 * display. The strings in each `Describe` are the names in the JSON, so renaming a C++ member need
 * not change the protocol, but changing a string does. Optional members let the reader tell a part
 * that is absent from one that is empty.
 */
#pragma once

#include "framework/types/type_builder.h"

// The JSON bodies of the Ploxa server.
namespace gb::Vorlen::CrossPromo::Ploxa {

struct PayloadBase {
  std::string idfa;
  // Neither the queue request nor the display event fills this in, so it stays null.
  NullableString idfv;
  std::string appId;

  static void Describe(TypeBuilder<PayloadBase>& type) {
    type.Field("idfa", &PayloadBase::idfa);
    type.Field("idfv", &PayloadBase::idfv);
    type.Field("appId", &PayloadBase::appId);
  }
};

// Repeats the fields of `PayloadBase` instead of deriving from it. `MakeBody` fills this struct
// with designated initializers, and those cannot name the members of a base.
struct QueuePayload {
  std::string idfa;
  NullableString idfv;
  std::string appId;
  std::string regionCode;
  std::string deviceLanguage;
  // The names from `kUnitFormats`, such as "video". A request with an empty list is not sent.
  std::vector<std::string> adUnits;

  static void Describe(TypeBuilder<QueuePayload>& type) {
    type.Field("idfa", &QueuePayload::idfa);
    type.Field("idfv", &QueuePayload::idfv);
    type.Field("appId", &QueuePayload::appId);
    type.Field("regionCode", &QueuePayload::regionCode);
    type.Field("deviceLanguage", &QueuePayload::deviceLanguage);
    type.Field("adUnits", &QueuePayload::adUnits);
  }
};

struct EventPayload : PayloadBase {
  std::string eventType;
  // Uses "default" for an embedded square, unlike the request.
  std::string adUnitType;
  std::string promotedAppName;
  std::string promotedAppId;
  std::string promotedAppType;
  std::string clickTrackingUrl;
  std::string assetUrl;

  static void Describe(TypeBuilder<EventPayload>& type) {
    type.Bases<PayloadBase>();
    type.Field("eventType", &EventPayload::eventType);
    type.Field("adUnitType", &EventPayload::adUnitType);
    type.Field("promotedAppName", &EventPayload::promotedAppName);
    type.Field("promotedAppId", &EventPayload::promotedAppId);
    type.Field("promotedAppType", &EventPayload::promotedAppType);
    type.Field("clickTrackingUrl", &EventPayload::clickTrackingUrl);
    type.Field("assetUrl", &EventPayload::assetUrl);
  }
};

/// A banner has the first two, a square the video, a full-screen ad the page and the video.
struct AssetCollection {
  std::string standardBannerUrl;
  // Chosen over the standard one when the supported banner is wider than 700.
  std::string ipadBannerUrl;
  // The host page of interstitial and rewarded ads. It is not read for the other units: banners
  // take theirs from the configuration, and squares have none.
  std::string htmlUrl;
  std::string videoUrl;

  static void Describe(TypeBuilder<AssetCollection>& type) {
    type.Field("standardBannerUrl", &AssetCollection::standardBannerUrl);
    type.Field("ipadBannerUrl", &AssetCollection::ipadBannerUrl);
    type.Field("htmlUrl", &AssetCollection::htmlUrl);
    type.Field("videoUrl", &AssetCollection::videoUrl);
  }
};

struct QueueResponseElement {
  // The promoted game, not the one that asks. It also serves as the bundle id and the store id of
  // the ad.
  std::string appId;
  std::string appStoreProductPageId;
  std::string alternativeClickUrl;
  std::string appName;
  std::string clickUrl;
  // May be blank, in which case `PloxaImpressionTarget` reports the display.
  std::string impressionUrl;
  std::string mediaType;
  // An ad without assets makes `Convert` throw, and the rest of the reply is then not read.
  std::optional<AssetCollection> assets;

  static void Describe(TypeBuilder<QueueResponseElement>& type) {
    type.Field("appId", &QueueResponseElement::appId);
    type.Field("appStoreProductPageId", &QueueResponseElement::appStoreProductPageId);
    type.Field("alternativeClickUrl", &QueueResponseElement::alternativeClickUrl);
    type.Field("appName", &QueueResponseElement::appName);
    type.Field("clickUrl", &QueueResponseElement::clickUrl);
    type.Field("impressionUrl", &QueueResponseElement::impressionUrl);
    type.Field("mediaType", &QueueResponseElement::mediaType);
    type.Field("assets", &QueueResponseElement::assets);
  }
};

// `kUnitFormats` points at these members, so a list added here is not read until it has a row
// there.
struct QueueAdUnits {
  std::vector<QueueResponseElement> banners;
  std::vector<QueueResponseElement> interstitials;
  std::vector<QueueResponseElement> rewarded;
  std::vector<QueueResponseElement> embeddedSquares;

  static void Describe(TypeBuilder<QueueAdUnits>& type) {
    type.Field("banners", &QueueAdUnits::banners);
    type.Field("interstitials", &QueueAdUnits::interstitials);
    type.Field("rewarded", &QueueAdUnits::rewarded);
    type.Field("embeddedSquares", &QueueAdUnits::embeddedSquares);
  }
};

struct QueueResponse {
  // The app the queues are meant for. A mismatch with the id that was sent is logged, and the ads
  // are used all the same.
  std::string appId;
  // Its absence is an error that ends the reading, whereas an empty list inside it gives a warning
  // for that unit alone.
  std::optional<QueueAdUnits> queueAdUnits;

  static void Describe(TypeBuilder<QueueResponse>& type) {
    type.Field("appId", &QueueResponse::appId);
    type.Field("queueAdUnits", &QueueResponse::queueAdUnits);
  }
};

}  // namespace gb::Vorlen::CrossPromo::Ploxa
