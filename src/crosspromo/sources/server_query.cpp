/*
 * Chooses the address for a cross-promotion request and describes the device in its query.
 * GetPlatformID is the centre: MakeQuery sends its result and derives the click targets from it,
 * and GetVendorBundleId falls back on it when the installer is unknown.
 */
#include "crosspromo/sources/server_query.h"

#include "crosspromo/targets/android_store.h"
#include "engine/input/display.h"
#include "framework/logging/log.h"
#include "framework/platform_services/system_locale_provider.h"
#include "platform/device/device.h"

namespace gb::Vorlen::CrossPromo::WaterfallSource {
namespace {

const std::string& InstallerName() {
  return platform::Device::Current().Facts().installerName;
}

// The Android id is in the list for every platform. "amazon" gives android, amazon, web; "android"
// takes the early return, so that it isn't listed twice.
std::vector<std::string> GetSupportedClickTargets(const std::string& platformId) {
  if (platformId == kAndroid) {
    return {kAndroid, "web"};
  }
  return {kAndroid, platformId, "web"};
}

}  // namespace

std::string ServiceUrl(const SourceConfig& config) {
  if (config.useProductionServer) {
    return SourceConfig::kProductionServerUrl;
  }
  // The custom address counts only while the production flag is off, and an empty one still yields
  // a usable address.
  if (config.customServerUrl.empty()) {
    Log::Warning("Custom server url is empty. Will use production server url instead.");
    return SourceConfig::kProductionServerUrl;
  }
  return config.customServerUrl;
}

// Without emulation only Amazon's installer is told apart; any other name, even an empty one,
// gives "android". "samsung" comes from emulation alone.
std::string GetPlatformID(const SourceConfig& config) {
  if (!config.emulateTargetStore) {
    return InstallerName() == AndroidStore::kAmazonAppstore ? kAmazon : kAndroid;
  }
  switch (config.emulatedTargetStore) {
    case EmulatedStore::GooglePlay:
      return kAndroid;
    case EmulatedStore::AmazonApps:
      return kAmazon;
    case EmulatedStore::SamsungGalaxy:
      return kSamsung;
  }
  throw std::invalid_argument(
      fmt::format("Could not match store {0}.", EnumName(config.emulatedTargetStore)));
}

// A known installer wins even while a store is emulated. With no installer and no emulation, the
// platform is "android" and the result is Google Play's package.
std::string GetVendorBundleId(const SourceConfig& config) {
  if (!InstallerName().empty()) {
    return InstallerName();
  }
  const std::string platformId = GetPlatformID(config);
  if (platformId == kAmazon) {
    return AndroidStore::kAmazonAppstore;
  }
  return platformId == kSamsung ? AndroidStore::kSamsungStore : AndroidStore::kGooglePlay;
}

CrossPromoWaterfallQuery MakeQuery(const SourceConfig& config, std::string appId,
                                   std::string idfa) {
  const std::string country = SystemLocaleProvider::Region();
  const std::string platformId = GetPlatformID(config);
  return {.productId = std::move(appId),
          .idfa = std::move(idfa),
          .userCountry = country,
          .userRegion = config.useGlobalRegion ? "Global" : country,
          .resolution = {Display::Current().Width(), Display::Current().Height()},
          .osType = platformId,
          .supportedClickTargets = GetSupportedClickTargets(platformId)};
}

}  // namespace gb::Vorlen::CrossPromo::WaterfallSource
