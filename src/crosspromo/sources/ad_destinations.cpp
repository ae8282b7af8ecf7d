/*
 * Copies what a server reply says of stores and tracking into the DisplayedAdInfo of the caller.
 * ApplyStoreTarget picks one store by the configured platform, and ApplyAnalytics turns click and
 * impression items into addresses.
 */
#include "crosspromo/sources/ad_destinations.h"

#include "base/url.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::CrossPromo::WaterfallSource {

bool ApplyStoreTarget(const SourceConfig& config, const CrossPromoClickTarget& targets,
                      const char* preamble, DisplayedAdInfo& info) {
  const std::string platformId = GetPlatformID(config);
  // Google Play is the starting choice. An Amazon platform without an Amazon target fails the
  // first test, reaches the last branch, and keeps Google Play with a line in the log.
  std::optional<CrossPromoAndroidTarget> target = targets.googlePlay;
  if (platformId == kAmazon && targets.amazonStore) {
    target = targets.amazonStore;
  } else if (platformId == kSamsung && targets.samsungStore) {
    target = targets.samsungStore;
  } else if (platformId != kAndroid) {
    Log::InfoFormat(
        "{0} Source platform is {1}, but click targets for this platform were not included. "
        "Defaulting to Google Play Store.",
        preamble, platformId);
  }
  if (!target) {
    // Nothing has been written to the info yet.
    return false;
  }
  info.bundleId = target->bundleId;
  info.vendorBundleId = GetVendorBundleId(config);
  info.useDefaultPage = target->useDefaultPage;
  info.storeUrl = target->url;
  info.utmSource = target->utmSource;
  return true;
}

void ApplyAnalytics(const CrossPromoAnalytics& analytics,
                    std::initializer_list<UrlParameter> parameters, DisplayedAdInfo& info) {
  const auto withParameters = [parameters](const std::string& uri) {
    return WithQueryParameters(uri, parameters);
  };
  for (const CrossPromoAnalyticsItem& item : analytics.onClick) {
    // Addresses are appended, so a second call for the same info would add them again.
    info.clickTrackingUrls.push_back(withParameters(item.uri));
  }
  for (const CrossPromoAnalyticsItem& item : analytics.onImpression) {
    info.impressionTrackingUrls.push_back(withParameters(item.uri));
  }
}

}  // namespace gb::Vorlen::CrossPromo::WaterfallSource
