#include "crosspromo/ad_records.h"

namespace gb::Vorlen::CrossPromo {

void DisplayedAdInfo::Describe(TypeBuilder<DisplayedAdInfo>& type) {
  type.Field("placementIdentifier", &DisplayedAdInfo::placementIdentifier);
  type.Field("creationId", &DisplayedAdInfo::creationId);
  type.Field("promotedAppId", &DisplayedAdInfo::promotedAppId);
  type.Field("promotedAppName", &DisplayedAdInfo::promotedAppName);
  type.Field("clickTrackingUrls", &DisplayedAdInfo::clickTrackingUrls);
  type.Field("impressionTrackingUrls", &DisplayedAdInfo::impressionTrackingUrls);
  type.Field("promotedMediaType", &DisplayedAdInfo::promotedMediaType);
  type.Field("appStoreProductPageId", &DisplayedAdInfo::appStoreProductPageId);
  type.Field("alternativeClickUrl", &DisplayedAdInfo::alternativeClickUrl);
  type.Field("bundleId", &DisplayedAdInfo::bundleId);
  type.Field("vendorBundleId", &DisplayedAdInfo::vendorBundleId);
  type.Field("appStoreId", &DisplayedAdInfo::appStoreId);
  type.Field("useDefaultPage", &DisplayedAdInfo::useDefaultPage);
  type.Field("storeUrl", &DisplayedAdInfo::storeUrl);
  type.Field("webUrl", &DisplayedAdInfo::webUrl);
  type.Field("utmSource", &DisplayedAdInfo::utmSource);
  type.Field("alreadyClicked", &DisplayedAdInfo::alreadyClicked);
  type.Field("alreadyImpressed", &DisplayedAdInfo::alreadyImpressed);
}

void WaterfallEntry::Describe(TypeBuilder<WaterfallEntry>& type) {
  type.Field("info", &WaterfallEntry::info);
  type.Field("hostAssetUrl", &WaterfallEntry::hostAssetUrl);
  type.Field("contentAssetUrl", &WaterfallEntry::contentAssetUrl);
}

}  // namespace gb::Vorlen::CrossPromo
