#pragma once

#include <string>

namespace gb::Vorlen::CrossPromo {

struct DisplayedAdInfo;

/// Opens a promoted game in the store application that distributes it.
class AndroidStore {
 public:
  // The stores' own packages.
  static constexpr const char* kAmazonAppstore = "com.amazon.venezia";
  static constexpr const char* kGooglePlay = "com.android.vending";
  static constexpr const char* kSamsungStore = "com.sec.android.app.samsungapps";

  static constexpr const char* kGooglePlayHost = "play.google.com";

  /// Both throw `std::invalid_argument` for any other store.
  static void OpenStore(const DisplayedAdInfo& adInfo);
  static std::string GetStoreLink(const std::string& bundleId, const std::string& vendorBundleId,
                                  const std::string& utmSource);
};

}  // namespace gb::Vorlen::CrossPromo
