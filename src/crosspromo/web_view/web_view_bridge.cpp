/*
 * Asks the platform's web view to show a page and carries the page's events back to the ad unit's
 * controller. `ShowInWebView` starts the page and registers a listener for its format; the
 * listener moves each event to the main thread, where `Deliver` looks up the running service. The
 * listener captures just the ad unit, so it cannot keep or call a service that has gone.
 */
#include "crosspromo/web_view/web_view_bridge.h"

#include "base/handle.h"
#include "base/text.h"
#include "crosspromo/cross_promo_service.h"
#include "framework/logging/log.h"
#include "framework/utility/thread_utility.h"
#include "platform/sdk/web_view_sdk.h"

namespace gb::Vorlen::CrossPromo {
namespace {

using platform::WebViewFormat;
using platform::WebViewSdk;

WebViewFormat FormatOf(AdUnit adUnit) {
  switch (adUnit) {
    case AdUnit::Banner:
      return WebViewFormat::Banner;
    case AdUnit::Interstitial:
      return WebViewFormat::Interstitial;
    case AdUnit::Rewarded:
      return WebViewFormat::Rewarded;
    default:
      return WebViewFormat::MoreGames;
  }
}

void Deliver(AdUnit adUnit, const std::string& adId, const std::string& eventId,
             const std::string& data) {
  if (CrossPromoService* service = CrossPromoService::Running()) {
    // A cast to a reference throws `std::bad_cast` if the controller does not receive page events.
    dynamic_cast<IAdEventReceiver&>(service->GetAdUnitController(adUnit))
        .HandleAdEvent(adId, eventId, data);
  } else if (adUnit != AdUnit::MoreGames) {
    Log::ErrorFormat("[CP] {0} event received, but the controller is not set!", ToString(adUnit));
  }
}

void Listen(WebViewSdk& webView, AdUnit adUnit) {
  webView.SetAdEventListener(
      FormatOf(adUnit),
      [adUnit](const std::string& adId, const std::string& eventId, const std::string& data) {
        // The strings arrive as references, so they are captured by copy to outlive this callback.
        ThreadUtility::ExecuteOnMainThread([=] { Deliver(adUnit, adId, eventId, data); });
      });
}

/// The banner's view is set up once, and keeps its listener.
void PrepareForBanners(WebViewSdk& webView) {
  static Handle<WebViewSdk> prepared;
  // Setup is repeated only when the web view is not the one remembered.
  if (prepared != &webView) {
    prepared = webView;
    webView.InitializeBanner();
    Listen(webView, AdUnit::Banner);
  }
}

}  // namespace

bool ShowInWebView(AdUnit adUnit, const std::string& adId, const std::string& page,
                   const std::string& displayContent) {
  try {
    auto* webView = platform::FindSdk<WebViewSdk>();
    if (!webView) {
      throw std::runtime_error("There is no web view.");
    }
    // A banner's listener is in place before `Show`; the other formats register theirs after it,
    // on each show.
    if (adUnit == AdUnit::Banner) {
      PrepareForBanners(*webView);
    }
    webView->Show(FormatOf(adUnit), adId, page, displayContent);
    if (adUnit != AdUnit::Banner) {
      Listen(*webView, adUnit);
    }
    return true;
  } catch (const std::exception& error) {
    // A missing web view and an exception from the SDK both end here.
    Log::ErrorFormat("[CP] Could not show {0}. {1}", ToString(adUnit), error.what());
    return false;
  }
}

bool CountsAsTrue(const std::string& data) {
  return EqualsIgnoreCase(Trim(data), "true");
}

}  // namespace gb::Vorlen::CrossPromo
