/*
 * Turns the state of the player's consent into a query to the server, and the reply into waterfall
 * entries for the unit controllers. Initialize reads the settings and follows the consent; once
 * the identifier is settled, QueryServiceForAds sends the enabled units, and the reply is split by
 * unit, converted item by item and handed to each unit's controller. The table kUnitFormats serves
 * both the query and the reply, so the two agree on names. The identifier fetch has its own
 * holder, apart from the requests and the consent subscription, so that a change of consent can
 * end it alone.
 */
#include "crosspromo/sources/cross_promo_waterfall_source.h"

#include <algorithm>

#include "base/text.h"
#include "crosspromo/sources/ad_destinations.h"
#include "crosspromo/sources/advertising_identifier.h"
#include "crosspromo/sources/queue_request.h"
#include "crosspromo/sources/server_query.h"
#include "crosspromo/web_address.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/platform_services/application_metadata_service.h"
#include "framework/privacy/advertising_id_service_interface.h"
#include "framework/privacy/consent_service_interface.h"
#include "framework/serialization/json.h"
#include "platform/device/device.h"

namespace gb::Vorlen::CrossPromo::WaterfallSource {
namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;
using Privacy::IConsentService;

const char* const kPreamble = LogPreamble(QueueServer::CrossPromo);
constexpr const char* kDefaultUtm = "tessaro_crosspromo";

/// What the server calls a unit and its assets.
struct UnitFormat {
  // Key of the row for FindFormat. Every unit in kProcessingOrder needs a row, because
  // ProcessReply uses the result without a null check.
  AdUnit adUnit;
  const char* name;
  // Points to the setting that turns the unit on. The same row decides whether the unit is asked
  // for and whether its part of the reply is read.
  bool SourceConfig::*isQueried;
  const char* creative;
  /// The creative to make do with, and the page, where there is one.
  const char* smallCreative;
  // Null means that the unit needs no page from the reply. Otherwise an item without this asset,
  // or with an empty address for it, is skipped.
  const char* page;
  const char* creativeInLog;
};

/// In the order in which they are asked for.
constexpr UnitFormat kUnitFormats[] = {
    {AdUnit::Banner, "banner", &SourceConfig::queryForBanners, "hdBannerFormat", "sdBannerFormat",
     nullptr, "banner video url"},
    {AdUnit::EmbeddedSquare, "embedded", &SourceConfig::queryForEmbeddedSquare, "hdEmbeddedFormat",
     nullptr, nullptr, "EmbeddedVideoFormat "},
    {AdUnit::Rewarded, "rewarded", &SourceConfig::queryForRewarded, "videoRewardedFormat", nullptr,
     "htmlRewardedFormat", "VideoRewardedFormat "},
    {AdUnit::Interstitial, "interstitial", &SourceConfig::queryForInterstitials,
     "videoInterstitialFormat", nullptr, "htmlInterstitialFormat", "VideoInterstitialFormat "},
    {AdUnit::InteractiveIcon, "interactiveIcons", &SourceConfig::queryForInteractiveIcons,
     "bigInteractiveIconsFormat", "smallInteractiveIconsFormat", nullptr, "interactive icon asset"},
};

/// Also the order in which the units' files are asked for.
constexpr AdUnit kProcessingOrder[] = {AdUnit::Banner, AdUnit::EmbeddedSquare,
                                       AdUnit::InteractiveIcon, AdUnit::Interstitial,
                                       AdUnit::Rewarded};

const UnitFormat* FindFormat(AdUnit adUnit) {
  const UnitFormat* format = std::ranges::find(kUnitFormats, adUnit, &UnitFormat::adUnit);
  return format == std::end(kUnitFormats) ? nullptr : format;
}

// A null format matches nothing, so a row without a page can be passed in as it is. The result
// points into the item and is valid only as long as its list of assets is unchanged.
const QueueAsset* GetFromAssets(const QueueItem& item, const char* format) {
  const auto found = std::ranges::find_if(item.assets, [format](const QueueAsset& asset) {
    return format && EqualsIgnoreCase(asset.adUnitFormat, format);
  });
  return found == item.assets.end() ? nullptr : &*found;
}

const QueueAsset* FindCreative(const QueueItem& item, const UnitFormat& format) {
  const QueueAsset* creative = GetFromAssets(item, format.creative);
  // The smaller one is tried both when the preferred asset is missing and when it has no address.
  // An icon item with an empty bigInteractiveIconsFormat address and a filled
  // smallInteractiveIconsFormat one yields the small icon.
  if (format.smallCreative && (!creative || creative->url.empty())) {
    creative = GetFromAssets(item, format.smallCreative);
  }
  if (!creative || creative->url.empty()) {
    Log::WarningFormat("{0} {1} url not found for {2}", kPreamble, format.creativeInLog,
                       item.productName);
  } else if (format.adUnit == AdUnit::Banner && WebAddress(creative->url).Extension() == ".mp4") {
    Log::WarningFormat("{0} banner video url with unsupported format : MP4 {1}", kPreamble,
                       item.productName);
  }
  return creative;
}

// Prefers the identifier from the store metadata and falls back on the one the device reports. The
// result may still be empty, and then no query is sent.
std::string FindAppId() {
  const auto* metadata = Core::GetService<Metadata::IApplicationMetadataService>();
  const std::string storeId = metadata ? metadata->StoreApplicationIdentifier() : "";
  return storeId.empty() ? platform::Device::Current().Facts().applicationIdentifier : storeId;
}

}  // namespace

// The settings, the More Games source and the app identifier must be in place before the consent
// is looked at, because a known status can lead to a query before this method returns.
void CrossPromoWaterfallSource::Initialize(GetAdController getAdController) {
  getAdController_ = std::move(getAdController);
  config_ = Core::Config().GetConfigNode<SourceConfig>(SourceConfig::kConfigNodeKey);
  moreGames_ = std::make_unique<MoreGamesWaterfallSource>(config_);
  appId_ = FindAppId();

  if (!CanAskForConsent()) {
    WarnOfMissingConsentService(kPreamble);
    // Without both services there is no status to wait for, so one query is sent at once. If it is
    // the identifier service that is missing, FetchIdfa supplies the default.
    StartRoutine(identifierFetch_, FetchIdfaAndQuery());
    return;
  }
  // Has the identifier ready by the time it may be used.
  Core::GetService<AdvertisingId::IAdvertisingIdService>()->GetAdvertisingIdInfoAsync();
  // The present status is handled first, since the subscription below only brings later changes.
  ProcessConsentStatus();
  Core::GetService<IConsentService>()->ConsentChanged.Subscribe(running_, [this](ConsentType type) {
    if (type == ConsentType::AdvertisingIdentifier) {
      ProcessConsentStatus();
    }
  });
}

// AttachMoreGamesController must not be called after this until Initialize has made the More Games
// source again.
void CrossPromoWaterfallSource::Deinitialize() {
  identifierFetch_.Reset();
  running_.Reset();
  moreGames_.reset();
}

void CrossPromoWaterfallSource::AttachMoreGamesController(IMoreGamesController& controller) {
  moreGames_->AttachController(controller);
}

void CrossPromoWaterfallSource::ProcessConsentStatus() {
  const auto consents =
      Core::GetService<IConsentService>()->GetConsents(ConsentType::AdvertisingIdentifier);
  // Only the first consent in the list counts, and an empty list is read as Unknown.
  const ConsentStatus status = consents.empty() ? ConsentStatus::Unknown : consents.front().status;
  // The new status is stored in the same step that compares it with the old one. Granted followed
  // by Granted sends nothing more, while Granted followed by Denied leads to a second query, now
  // with the default identifier.
  if (std::exchange(lastConsentStatus_, status) == status) {
    Log::InfoFormat("{0} consent status not actually changed", kPreamble);
    return;
  }
  Log::InfoFormat("{0} Processing consent status change, new status is {1}", kPreamble,
                  EnumName(status));
  // An identifier that is still on its way must not be sent after a refusal.
  identifierFetch_.Reset();
  // A refusal still brings ads, only without the real identifier. For a status that is neither
  // Denied nor Granted nothing is sent until it changes.
  if (status == ConsentStatus::Denied) {
    QueryServiceForAds(kDefaultIdfa);
  } else if (status == ConsentStatus::Granted) {
    StartRoutine(identifierFetch_, FetchIdfaAndQuery());
  } else {
    Log::InfoFormat("{0} unknown consent status {1}", kPreamble, EnumName(status));
  }
}

Task<> CrossPromoWaterfallSource::FetchIdfaAndQuery() {
  try {
    const std::string idfa = co_await FetchIdfa(kPreamble);
    // Not reached if the fetch throws; the error is logged and no query is sent for this status.
    // An identifier that is merely unavailable comes back as the default and does get here.
    QueryServiceForAds(idfa);
  } catch (const std::exception& error) {
    Log::ErrorFormat("{0} Error fetching Advertising Identifier. {1}", kPreamble, error.what());
  }
}

void CrossPromoWaterfallSource::QueryServiceForAds(const std::string& idfa) {
  Log::InfoFormat("{0} Querying service for ads ", kPreamble);
  // Stops the More Games query as well as the one for the queues.
  if (appId_.empty()) {
    Log::WarningFormat("{0} App Id is not set . Won't query service for ads.", kPreamble);
    return;
  }
  CrossPromoWaterfallQuery query = MakeQuery(*config_, appId_, idfa);
  query.osVersion = platform::Device::Current().Facts().operatingSystem;
  for (const UnitFormat& format : kUnitFormats) {
    // With only banners and rewarded ads turned on, the list becomes "banner", "rewarded", in the
    // order of the table.
    if ((*config_).*format.isQueried) {
      query.adUnits.emplace_back(format.name);
    }
  }
  // A query that names no unit is not sent. More Games has its own setting and is asked for below
  // regardless.
  if (!query.adUnits.empty()) {
    const std::string server = ServiceUrl(*config_);
    const std::string body = Json::SerializeToString(query);
    Log::InfoFormat("{0} url:{1} -> {2}  ", kPreamble, server, body);
    StartRoutine(running_,
                 Request(WebAddress(server).WithPath(SourceConfig::kQueueApiRoute), body));
  }
  if (config_->queryForMoreGames) {
    moreGames_->QueryForMoreGames(appId_, idfa);
  }
}

// The strings are taken by value because the coroutine outlives the locals of QueryServiceForAds
// that they are made from.
Task<> CrossPromoWaterfallSource::Request(std::string url, std::string body) {
  const NullableString reply = co_await RequestQueue(QueueServer::CrossPromo, url, body);
  // Without a reply the controllers are left as they are.
  if (reply) {
    Log::InfoFormat(" JSON RESPONSE {0}", reply);
    ProcessReply(*reply);
  }
}

void CrossPromoWaterfallSource::ProcessReply(const std::string& json) {
  if (Trim(json).empty()) {
    Log::InfoFormat("{0} Queue response was successful, but the response body is null!", kPreamble);
    return;
  }
  CrossPromoWaterfallResponse reply;
  try {
    reply = Json::DeserializeFromString<CrossPromoWaterfallResponse>(json, Json::kAnswerLimits);
  } catch (const std::exception& error) {
    Log::ErrorFormat("{0} Error deserializing response. Error message: {1}.", kPreamble,
                     error.what());
    return;
  }
  // A different identifier is only logged; the queues below are processed all the same.
  if (reply.productId != appId_) {
    Log::WarningFormat(
        "{0} Queue response has a different app id than queried!. Queried: `{1}` Got: `{2}`",
        kPreamble, appId_, reply.productId);
  }
  for (const AdUnit adUnit : kProcessingOrder) {
    const UnitFormat& format = *FindFormat(adUnit);
    // A queue for a unit that is turned off is ignored even if the server sends one.
    if (!((*config_).*format.isQueried)) {
      continue;
    }
    const auto queue = std::ranges::find(reply.queues, format.name, &CrossPromoQueue::adUnit);
    // The controller is not called for a missing or empty queue, so it keeps its earlier ads, or
    // stays unavailable if it never had a delivery.
    if (queue == reply.queues.end() || queue->queue.empty()) {
      Log::WarningFormat("{0} No Fill. Response for {1} was successful, but the queue is empty.",
                         kPreamble, ToString(adUnit));
    } else {
      ProcessQueue(*queue, adUnit);
    }
  }
}

void CrossPromoWaterfallSource::ProcessQueue(const CrossPromoQueue& queue, AdUnit adUnit) {
  Log::InfoFormat("{0} processing {1} response {2} count", kPreamble, ToString(adUnit),
                  queue.queue.size());
  std::vector<WaterfallEntry> entries;
  for (const QueueItem& item : queue.queue) {
    // An item that cannot be converted is left out without affecting the others, and the order of
    // the rest stays that of the server.
    if (auto entry = ConvertToWaterfallEntry(item, adUnit)) {
      entries.push_back(std::move(*entry));
    }
  }
  Log::InfoFormat("{0} {1} processing queue of items {2} found {3} waterfall items", kPreamble,
                  ToString(adUnit), queue.queue.size(), entries.size());
  // Called even when no item could be converted. The empty list then replaces the unit's queues,
  // and the controller counts as available without having an ad.
  getAdController_(adUnit).SetWaterfallsData(std::move(entries));
}

// Checks the assets first and the store second, and gives nothing if either is lacking. The
// placement identifier is not set, so all items of a unit share the record's initial value and
// land in the same queue of the controller.
std::optional<WaterfallEntry> CrossPromoWaterfallSource::ConvertToWaterfallEntry(
    const QueueItem& item, AdUnit adUnit) const {
  const UnitFormat* format = FindFormat(adUnit);
  const QueueAsset* creative = format ? FindCreative(item, *format) : nullptr;
  const QueueAsset* page = format ? GetFromAssets(item, format->page) : nullptr;
  // A rewarded item with a video but no page is skipped and logged as lacking "html". If both are
  // missing, the log names "video".
  if (!creative || (format->page && (!page || page->url.empty()))) {
    Log::WarningFormat(
        "{0} The entry does not have {3} content! The entry will be skipped. ProductName: {1}. "
        "ProductId: {2} ",
        kPreamble, item.productName, item.productId, creative ? "html" : "video");
    return std::nullopt;
  }

  WaterfallEntry entry{.hostAssetUrl = page ? page->url : "", .contentAssetUrl = creative->url};
  DisplayedAdInfo& info = entry.info;
  if (!ApplyStoreTarget(*config_, item.clickTargets, kPreamble, info)) {
    Log::ErrorFormat(
        "{0} There is missing a click target. The entry will be skipped! ProductName: {1}. "
        "ProductId: {2}",
        kPreamble, item.productName, item.productId);
    return std::nullopt;
  }
  if (adUnit == AdUnit::Banner) {
    // A banner has no page asset in the reply; its page is the container from the configuration,
    // which also serves as the creation identifier.
    entry.hostAssetUrl = config_->bannerHtmlContainer;
    info.creationId = config_->bannerHtmlContainer;
  }
  // The tracking addresses name the creative that was chosen, so an item that fell back on its
  // small creative reports the small one's identifier and name.
  ApplyAnalytics(item.analytics,
                 {{"af_ad_id", creative->assetId}, {"af_ad", creative->originalName}}, info);
  // Relies on ApplyStoreTarget having filled in the bundle identifier above.
  info.promotedAppId = info.bundleId;
  info.promotedAppName = item.productName;
  info.promotedMediaType = "app";
  info.appStoreProductPageId = item.clickTargets.appStore.productPageId;
  info.webUrl = item.clickTargets.web.url;
  // The default steps in only where the chosen store's target gave no source, so this too must
  // come after ApplyStoreTarget.
  if (info.utmSource.empty()) {
    info.utmSource = kDefaultUtm;
  }
  Log::Info([&entry] {
    return "[CPWaterfallSource] converted waterfall entry " + Json::SerializeToString(entry, true);
  });
  return entry;
}

}  // namespace gb::Vorlen::CrossPromo::WaterfallSource
