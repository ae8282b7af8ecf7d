/*
 * Asks the Ploxa server for ad queues and hands them to the controllers of the ad units.
 * `Initialize` goes straight to `Query` if consent cannot be asked for; otherwise
 * `ProcessConsentStatus` holds the request back until the status is known. `Query` builds the
 * body, sends it and passes the answer to `ProcessReply`, which converts it unit by unit. The
 * routine and the consent subscription both belong to `running_`, which `Deinitialize` resets.
 * `kUnitFormats` drives both the request and the reading of the reply.
 */
#include "crosspromo/ploxa/ploxa_waterfall_source.h"

#include "base/text.h"
#include "crosspromo/ploxa/ploxa_config_node.h"
#include "crosspromo/ploxa/ploxa_protocol.h"
#include "crosspromo/sources/advertising_identifier.h"
#include "crosspromo/sources/queue_request.h"
#include "crosspromo/web_address.h"
#include "crosspromo/web_view/web_view_controllers.h"
#include "framework/logging/log.h"
#include "framework/platform_services/application_metadata_service.h"
#include "framework/platform_services/system_locale_provider.h"
#include "framework/privacy/advertising_id_service_interface.h"
#include "framework/privacy/consent_service_interface.h"
#include "framework/serialization/json.h"

namespace gb::Vorlen::CrossPromo::Ploxa {
namespace {

using AdvertisingId::IAdvertisingIdService;
using Privacy::ConsentStatus;

// The comparison is strict: a width of 700 still takes the standard banner, 701 the iPad one.
constexpr float kWidestPhoneBanner = 700;

// Ties together what one ad unit needs: its name in the request, its name in the log, the flag
// that enables it and its list in the reply. The last two are member pointers, so one loop can
// serve every row.
struct UnitFormat {
  AdUnit adUnit;
  const char* name;
  const char* nameInLog;
  bool PloxaConfigNode::*isQueried;
  std::vector<QueueResponseElement> QueueAdUnits::*elements;
};

// The order matters when a reply is bad: units in earlier rows have been handed over by then,
// later ones have not.
constexpr UnitFormat kUnitFormats[] = {
    {AdUnit::Banner, "banner", "banners", &PloxaConfigNode::queryForBanners,
     &QueueAdUnits::banners},
    {AdUnit::EmbeddedSquare, "video", "embedded squares", &PloxaConfigNode::queryForEmbeddedSquare,
     &QueueAdUnits::embeddedSquares},
    {AdUnit::Interstitial, "interstitial", "interstitials", &PloxaConfigNode::queryForInterstitials,
     &QueueAdUnits::interstitials},
    {AdUnit::Rewarded, "rewarded", "rewarded", &PloxaConfigNode::queryForRewarded,
     &QueueAdUnits::rewarded},
};

WaterfallEntry Convert(const QueueResponseElement& element, AdUnit adUnit,
                       const PloxaConfigNode& config) {
  if (!element.assets) {
    throw std::runtime_error(fmt::format("The ad for '{}' has no assets.", element.appId));
  }
  const AssetCollection& assets = *element.assets;
  // The video is the content of every unit but the banner, which replaces it below.
  WaterfallEntry entry{.contentAssetUrl = assets.videoUrl};
  if (adUnit == AdUnit::Banner) {
    const bool isWide = BannerController::GetSupportedBannerSize().x > kWidestPhoneBanner;
    entry.hostAssetUrl = config.bannerHtmlContainer;
    entry.contentAssetUrl = isWide ? assets.ipadBannerUrl : assets.standardBannerUrl;
  } else if (adUnit != AdUnit::EmbeddedSquare) {
    // An embedded square is left without a host page, so it is not eligible where host content is
    // required.
    entry.hostAssetUrl = assets.htmlUrl;
  }
  // The server sends a single app id, which fills three fields. The creation id is the content
  // address, so it differs between the two banner sizes.
  entry.info = {.placementIdentifier = kDefaultPlacement,
                .creationId = entry.contentAssetUrl,
                .promotedAppId = element.appId,
                .promotedAppName = element.appName,
                .clickTrackingUrls = {element.clickUrl},
                .impressionTrackingUrls = {element.impressionUrl},
                .promotedMediaType = element.mediaType,
                .appStoreProductPageId = element.appStoreProductPageId,
                .alternativeClickUrl = element.alternativeClickUrl,
                .bundleId = element.appId,
                .appStoreId = element.appId};
  return entry;
}

/// Nothing, with the reason logged, if there is nothing to ask for.
NullableString MakeBody(const PloxaConfigNode& config, const std::string& appId,
                        const std::string& idfa) {
  if (appId.empty()) {
    Log::Warning("[ploxa] App Id is not set in Ploxa Config Node. Won't query service for ads.");
    return std::nullopt;
  }
  QueuePayload payload{.idfa = idfa,
                       .appId = appId,
                       .regionCode = SystemLocaleProvider::Region(),
                       .deviceLanguage = SystemLocaleProvider::Language()};
  for (const UnitFormat& format : kUnitFormats) {
    // Applies the member pointer of the row to the configuration, reading for example
    // `config.queryForBanners`.
    if (config.*format.isQueried) {
      payload.adUnits.emplace_back(format.name);
    }
  }
  if (payload.adUnits.empty()) {
    Log::Warning(
        "[ploxa] There's no ad unit for which 'Use' is marked as 'true' in the Ploxa Config Node. "
        "Won't query service for ads.");
    return std::nullopt;
  }
  return Json::SerializeToString(payload);
}

}  // namespace

void PloxaWaterfallSource::Initialize(GetAdController getAdController) {
  getAdController_ = std::move(getAdController);
  config_ = PloxaConfigNode::Load();
  const auto* metadata = Core::GetService<Metadata::IApplicationMetadataService>();
  // Without the metadata service the id stays empty, and `MakeBody` then refuses to build a
  // request.
  appId_ = metadata ? metadata->StoreApplicationIdentifier() : "";
  Log::Info("Initializing PLOXA waterfall source");

  if (CanAskForConsent()) {
    // The result is not awaited here; the status is read from the cache next, and may still be
    // unknown.
    Core::GetService<IAdvertisingIdService>()->GetAdvertisingIdInfoAsync();
    ProcessConsentStatus();
  } else {
    WarnOfMissingConsentService(kLogPreamble);
    StartRoutine(running_, Query(true));
  }
}

void PloxaWaterfallSource::ProcessConsentStatus() {
  const ConsentStatus status = Core::GetService<IAdvertisingIdService>()->GetCachedConsentStatus();
  if (status != ConsentStatus::Unknown) {
    // A refusal does not stop the request. It goes out with `kDefaultIdfa` in place of the
    // identifier.
    StartRoutine(running_, Query(status == ConsentStatus::Granted));
    return;
  }
  auto& consentChanged = Core::GetService<Privacy::IConsentService>()->ConsentChanged;
  consentChanged.Subscribe(running_, [this, &consentChanged](Privacy::ConsentType type) {
    if (type == Privacy::ConsentType::AdvertisingIdentifier) {
      // Must come before the call below, which subscribes again if the status is still unknown.
      // Otherwise handlers would pile up and one answer could send several requests.
      consentChanged.Unsubscribe(running_);
      ProcessConsentStatus();
    }
  });
}

Task<> PloxaWaterfallSource::Query(bool mayUseIdentifier) {
  std::string idfa = kDefaultIdfa;
  if (mayUseIdentifier) {
    idfa = co_await FetchIdfa(kLogPreamble);
  }
  const NullableString body = MakeBody(*config_, appId_, idfa);
  if (!body) {
    co_return;
  }
  // Covers the address, the exchange, the parsing and the conversion, so a malformed reply ends in
  // the log and does not escape the routine.
  try {
    const std::string url = WebAddress(config_->serviceUrl).WithPath("/api/queue");
    const NullableString reply = co_await RequestQueue(QueueServer::Ploxa, url, *body);
    if (reply) {
      ProcessReply(*reply);
    }
  } catch (const std::exception& error) {
    Log::ErrorFormat("[ploxa] Exception during communication with server.\n{0}", error.what());
  }
}

void PloxaWaterfallSource::ProcessReply(const std::string& json) {
  // Catches a body of nothing but white space before it reaches the parser.
  if (Trim(json).empty()) {
    Log::Warning("[ploxa] Queue response was successful, but the response body is null!");
    return;
  }
  const auto reply = Json::DeserializeFromString<QueueResponse>(json, Json::kAnswerLimits);
  if (reply.appId != appId_) {
    Log::WarningFormat(
        "[ploxa] Queue response has a different app id than queried!. Queried: `{0}` Got: `{1}`",
        appId_, reply.appId);
  }
  if (!reply.queueAdUnits) {
    throw std::runtime_error("The reply has no queues.");
  }
  for (const UnitFormat& format : kUnitFormats) {
    // The server may send a list that was not asked for; it is passed over without a warning.
    if (!((*config_).*format.isQueried)) {
      continue;
    }
    std::vector<WaterfallEntry> entries;
    for (const QueueResponseElement& element : (*reply.queueAdUnits).*format.elements) {
      // One bad ad costs its whole unit and those after it. If an interstitial has no assets,
      // banners and squares are already with their controllers, but no interstitial or rewarded ad
      // gets there.
      entries.push_back(Convert(element, format.adUnit, *config_));
    }
    if (entries.empty()) {
      // The controller is not called, so an empty list does not replace what it holds.
      Log::WarningFormat("[ploxa] Response for {0} was successful, but the queue is empty!",
                         format.nameInLog);
    } else {
      getAdController_(format.adUnit).SetWaterfallsData(std::move(entries));
    }
  }
}

}  // namespace gb::Vorlen::CrossPromo::Ploxa
