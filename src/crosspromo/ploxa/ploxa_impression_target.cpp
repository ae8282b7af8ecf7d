/*
 * Reports displays to the Ploxa server for ads whose impression address is blank. `Initialize`
 * fetches the advertising identifier and fetches it again when the consent for it changes.
 * `ExecuteImpression` builds the event from the ad and the identifier held at that moment, then
 * posts it. Failures to send are logged and not retried here.
 */
#include "crosspromo/ploxa/ploxa_impression_target.h"

#include "crosspromo/ploxa/ploxa_config_node.h"
#include "crosspromo/ploxa/ploxa_protocol.h"
#include "crosspromo/web_address.h"
#include "framework/logging/log.h"
#include "framework/privacy/advertising_id_service_interface.h"
#include "framework/privacy/consent_service_interface.h"
#include "framework/serialization/json.h"
#include "platform/device/device.h"
#include "platform/http/http_client.h"

namespace gb::Vorlen::CrossPromo::Ploxa {
namespace {

// Where consent cannot be asked for, use is allowed. Otherwise it takes an explicit grant: a
// status still unknown counts as a refusal.
bool MayUseIdentifier() {
  return !CanAskForConsent() ||
         Core::GetService<AdvertisingId::IAdvertisingIdService>()->GetCachedConsentStatus() ==
             Privacy::ConsentStatus::Granted;
}

const char* AdUnitType(AdUnit adUnit) {
  switch (adUnit) {
    case AdUnit::EmbeddedSquare:
      // The queue request calls the same unit "video"; the two names are not interchangeable.
      return "default";
    case AdUnit::Banner:
      return "banner";
    case AdUnit::Interstitial:
      return "interstitial";
    case AdUnit::Rewarded:
      return "rewarded";
    default:
      throw std::out_of_range("adUnit");
  }
}

// Tells an empty list, which throws, from a list whose first address is blank, which is returned
// as it is. The reference points into the argument.
const std::string& First(const std::vector<std::string>& trackingUrls) {
  if (trackingUrls.empty()) {
    throw std::out_of_range("The ad has no tracking address.");
  }
  return trackingUrls.front();
}

EventPayload DisplayEvent(AdUnit adUnit, const DisplayedAdInfo& adInfo, const std::string& idfa) {
  EventPayload event;
  // Consent is checked again at this point because `idfa_` keeps its value when consent is
  // withdrawn.
  event.idfa = MayUseIdentifier() ? idfa : kDefaultIdfa;
  event.appId = platform::Device::Current().Facts().applicationIdentifier;
  event.eventType = "display";
  event.adUnitType = AdUnitType(adUnit);
  event.promotedAppName = adInfo.promotedAppName;
  event.promotedAppId = adInfo.promotedAppId;
  event.promotedAppType = adInfo.promotedMediaType;
  event.clickTrackingUrl = First(adInfo.clickTrackingUrls);
  // The waterfall source stores the address of the content file as the creation id.
  event.assetUrl = adInfo.creationId;
  return event;
}

}  // namespace

void PloxaImpressionTarget::Initialize() {
  if (CanAskForConsent()) {
    Core::GetService<Privacy::IConsentService>()->ConsentChanged.Subscribe(
        this, [this](Privacy::ConsentType type) {
          if (type == Privacy::ConsentType::AdvertisingIdentifier) {
            StartRoutine(this, UpdateIdfa());
          }
        });
  } else {
    WarnOfMissingConsentService(kLogPreamble);
  }
  // Until this completes, events carry `kDefaultIdfa`.
  StartRoutine(this, UpdateIdfa());
}

Task<> PloxaImpressionTarget::UpdateIdfa() {
  if (Core::GetService<AdvertisingId::IAdvertisingIdService>() && MayUseIdentifier()) {
    idfa_ = co_await FetchIdfa(kLogPreamble);
  }
}

Task<bool> PloxaImpressionTarget::ExecuteImpression(AdUnit adUnit, DisplayedAdInfo adInfo) {
  // False leaves an ad with its own tracking address unreported here. An ad from the Ploxa queue
  // without one still has a list, holding a single empty string, and so passes.
  if (!First(adInfo.impressionTrackingUrls).empty()) {
    co_return false;
  }
  const std::string body = Json::SerializeToString(DisplayEvent(adUnit, adInfo, idfa_));
  const auto sent = platform::HttpClient::Current().SendAsync(platform::HttpRequest::PostJson(
      WebAddress(PloxaConfigNode::Load()->serviceUrl).WithPath("/api/event"), body));
  const platform::HttpResponse response = co_await sent;
  if (!response.HasAnswer()) {
    Log::WarningFormat("[ploxa] Failed to send impression event.\nException:{0}\nMessage:\n{1}",
                       "HttpClient", response.error);
  } else if (!response.IsSuccess()) {
    Log::ErrorFormat(
        "[ploxa] Impression event failed server-side.\nHttp code:{0}\nMessage:\n{1}\nPayload: {2}",
        response.status, response.body, body);
  }
  // Reached after a failed send or an error status too.
  co_return true;
}

}  // namespace gb::Vorlen::CrossPromo::Ploxa
