/*
 * Requests the ad's impression addresses in order, retrying each at once until it succeeds or its
 * attempts are used up, and only then going on to the next.
 */
#include "crosspromo/targets/default_impression_target.h"

#include "framework/logging/log.h"
#include "platform/http/http_client.h"

namespace gb::Vorlen::CrossPromo {
namespace {

constexpr int kMaxAttempts = 3;

Task<bool> Track(std::string url) {
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    const auto sent = platform::HttpClient::Current().SendAsync({.url = url});
    const platform::HttpResponse response = co_await sent;
    if (response.IsSuccess()) {
      co_return true;
    }
    // An answer with an error status is retried just like a missing answer, but only the latter
    // has its error logged.
    if (!response.HasAnswer()) {
      Log::WarningFormat("[cp] Unexpected exception when sending impression.\n{0}", response.error);
    }
    Log::WarningFormat("[cp] Can't execute impression request on attempt {0} of {1}.", attempt,
                       kMaxAttempts);
  }
  co_return false;
}

}  // namespace

Task<bool> DefaultImpressionTarget::ExecuteImpression(AdUnit, DisplayedAdInfo adInfo) {
  bool anySuccess = false;
  for (const std::string& url : adInfo.impressionTrackingUrls) {
    Log::InfoFormat("[CP] impression {0}", url);
    // Raised before the request, so listeners hear of it whatever the outcome, and for an empty
    // address too.
    Impression.Raise(adInfo);
    if (!url.empty()) {
      const bool tracked = co_await Track(url);
      // Track has already run at this point, so an earlier success does not keep later addresses
      // from being requested.
      anySuccess = anySuccess || tracked;
    }
  }
  co_return anySuccess;
}

}  // namespace gb::Vorlen::CrossPromo
