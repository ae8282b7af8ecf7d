/*
 * Hands a promoted game to the store SDK, together with a link whose form depends on the package
 * name of the store. Where there is no such SDK, no link is built and a warning is logged instead.
 */
#include "crosspromo/targets/android_store.h"

#include <stdexcept>

#include "base/url.h"
#include "crosspromo/ad_records.h"
#include "framework/logging/log.h"
#include "platform/sdk/sdk_lookup.h"
#include "platform/sdk/store_sdk.h"

namespace gb::Vorlen::CrossPromo {

void AndroidStore::OpenStore(const DisplayedAdInfo& adInfo) {
  Log::InfoFormat("[CP] opening using store details {0}", adInfo.bundleId);
  if (auto* store = platform::FindSdk<platform::StoreSdk>()) {
    store->Open(adInfo.vendorBundleId,
                GetStoreLink(adInfo.bundleId, adInfo.vendorBundleId, adInfo.utmSource));
  } else {
    Log::WarningFormat(
        "[CP] On Android platform native store would be opened. Not supported here. Platform: {0}",
        "Linux");
  }
}

std::string AndroidStore::GetStoreLink(const std::string& bundleId,
                                       const std::string& vendorBundleId,
                                       const std::string& utmSource) {
  // Both values are escaped, so that a character such as "&" in them cannot split the query.
  // Bundle id "a.b" with source "x" gives "a.b&utm_source=x"; with an empty source it is just
  // "a.b".
  const std::string game =
      EscapeUrl(bundleId) + (utmSource.empty() ? "" : "&utm_source=" + EscapeUrl(utmSource));
  if (vendorBundleId == kAmazonAppstore) {
    return "https://www.amazon.com/gp/mas/dl/android?p=" + game;
  }
  if (vendorBundleId == kGooglePlay) {
    return fmt::format("https://{}/store/apps/details?id={}", kGooglePlayHost, game);
  }
  if (vendorBundleId == kSamsungStore) {
    return "samsungapps://ProductDetail/" + game;
  }
  throw std::invalid_argument("Store no supported! Vendor bundle id: " + vendorBundleId + ".");
}

}  // namespace gb::Vorlen::CrossPromo
