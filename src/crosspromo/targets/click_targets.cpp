/*
 * Carries out a click on an ad in three alternative ways, which share the helpers for requests,
 * store links and logging. Tracking addresses are called one after another, each answer being
 * awaited before the next request. The result tells whether the click was dealt with, which
 * decides if another target is asked. Each coroutine takes the ad's data by value, so its copy
 * stays valid while it waits.
 */
#include "crosspromo/targets/click_targets.h"

#include "base/text.h"
#include "crosspromo/targets/android_store.h"
#include "crosspromo/web_address.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"
#include "platform/http/http_client.h"
#include "platform/sdk/address_opener_sdk.h"

namespace gb::Vorlen::CrossPromo {
namespace {

using platform::HttpResponse;
using platform::OpenAddress;

/// Marks a tracking address that is called on every click, not only on the first.
constexpr std::string_view kRedirectTrue = "redirect=true";
// The waterfall target accepts either status as a redirect; RedirectAndOpenStoreClickTarget reads
// a location only from a 302.
constexpr int kMovedPermanently = 301;
constexpr int kFound = 302;

Completion<HttpResponse> Get(const std::string& url, bool followRedirects) {
  return platform::HttpClient::Current().SendAsync(
      {.url = url, .followRedirects = followRedirects});
}

/// A page of the store's web site becomes the same page in its application.
std::string StoreLinkFor(const std::string& url) {
  const WebAddress address(url);
  return Contains(address.host, AndroidStore::kGooglePlayHost)
             ? "market://details" + std::string(address.query)
             : url;
}

void LogFailedRequest(const std::string& error, const std::string& url) {
  Log::InfoFormat("[cp] Exception while trying to execute click (malformed uri?) {0} {1}", error,
                  url);
}

void LogIgnoredLink(const std::string& trackingUrl) {
  Log::InfoFormat("[cp] Multiple links redirecting to the store found, ignoring {0}", trackingUrl);
}

/// The link that the address redirects to; empty if there is none, or none was looked for.
Task<std::string> MakeRequestAndCheckForRedirect(std::string trackingUrl, bool checkForRedirect) {
  Log::InfoFormat("Checking checkForRedirect={0} url={1}", checkForRedirect, trackingUrl);
  // The redirect is not followed, because its location is what the caller wants to open.
  const auto sent = Get(trackingUrl, false);
  const HttpResponse response = co_await sent;
  const bool isRedirect = response.status == kMovedPermanently || response.status == kFound;
  const NullableString location = response.Header("Location");
  // No answer is a failure in any case, but a redirect without a location only when a redirect was
  // looked for.
  if (!response.HasAnswer() || (checkForRedirect && isRedirect && !location)) {
    LogFailedRequest(response.error, trackingUrl);
    co_return "";
  }
  if (!checkForRedirect || !isRedirect) {
    Log::InfoFormat("[CP] link was not redirect {0}", trackingUrl);
    co_return "";
  }
  Log::InfoFormat("[CP] link {0} was redirect", trackingUrl);
  const std::string link = StoreLinkFor(*location);
  if (link != location) {
    Log::InfoFormat("[CP] returning redirection link {0} from uri {1}", link, location);
  }
  co_return link;
}

/// Tells whether a redirect was opened. Without `openRedirects` only the first address is called.
Task<bool> HandleClickTrackingUrls(DisplayedAdInfo adInfo, bool openRedirects) {
  bool storeOpened = false;
  for (const std::string& url : adInfo.clickTrackingUrls) {
    std::string link;
    // Once the ad has been clicked, unmarked addresses are skipped and their link stays empty.
    if (!adInfo.alreadyClicked || Contains(url, kRedirectTrue)) {
      link = co_await MakeRequestAndCheckForRedirect(url, openRedirects);
    }
    if (!openRedirects) {
      break;
    }
    // Addresses after the opened one are still called, and only their links are dropped. If
    // opening fails, storeOpened stays false and the next link gets its turn.
    if (!link.empty() && storeOpened) {
      LogIgnoredLink(url);
    } else if (!link.empty()) {
      Log::InfoFormat("[CP] found redirect, opening {0}", link);
      storeOpened = OpenAddress(link);
    }
  }
  co_return storeOpened;
}

bool OpenGame(const DisplayedAdInfo& adInfo) {
  const std::string& address = adInfo.useDefaultPage ? adInfo.storeUrl : adInfo.webUrl;
  if (!address.empty()) {
    return OpenAddress(Contains(address, "//") ? address : "https://" + address);
  }
  // OpenStore throws for a store it does not know. Turned into false here, that lets the next
  // target try.
  try {
    AndroidStore::OpenStore(adInfo);
    return true;
  } catch (const std::exception& error) {
    Log::ErrorFormat("[CP] Exception {0}", error.what());
    return false;
  }
}

}  // namespace

Task<bool> ClickTargetUsingV3Waterfall::ExecuteClick(AdUnit, DisplayedAdInfo adInfo) {
  Click.Raise(adInfo);
  Log::Info([&adInfo] { return "opening store for " + Json::SerializeToString(adInfo); });
  // If the ad asks for a web page or its default page, the first tracking address is called
  // without using its redirect, and OpenGame opens the page.
  const bool openRedirects = adInfo.webUrl.empty() && !adInfo.useDefaultPage;
  const bool storeOpened = co_await HandleClickTrackingUrls(adInfo, openRedirects);
  co_return storeOpened || OpenGame(adInfo);
}

Task<bool> RedirectAndOpenStoreClickTarget::ExecuteClick(AdUnit, DisplayedAdInfo adInfo) {
  Log::Info("[CP] Trying redirect click target:");
  // Leaving before the first request matters: the target that handles the click instead calls the
  // same tracking addresses itself.
  if (!adInfo.alternativeClickUrl.empty()) {
    co_return false;
  }
  bool storeOpened = false;
  for (const std::string& url : adInfo.clickTrackingUrls) {
    const auto sent = Get(url, false);
    const HttpResponse response = co_await sent;
    // With any status but 302 the address itself is what gets opened. A 302 without a location
    // leaves the target null, which ends the click as failed.
    const NullableString target = response.status == kFound ? response.Header("Location") : url;
    if (!response.HasAnswer() || !target) {
      LogFailedRequest(response.error, url);
      co_return false;
    }
    if (storeOpened) {
      LogIgnoredLink(url);
    } else {
      storeOpened = OpenAddress(StoreLinkFor(*target));
    }
  }
  co_return storeOpened;
}

Task<bool> DefaultClickTarget::ExecuteClick(AdUnit, DisplayedAdInfo adInfo) {
  Log::Info("[CP] fallback: using default click target");
  Click.Raise(adInfo);
  // A failed request stops neither the remaining ones nor the opening of the page, but it makes
  // the result false.
  bool allTracked = true;
  for (const std::string& url : adInfo.clickTrackingUrls) {
    const auto sent = Get(url, true);
    const HttpResponse response = co_await sent;
    if (!response.HasAnswer()) {
      Log::WarningFormat("[cp] Exception executing click (malformed url?) {0} {1}", response.error,
                         url);
      allTracked = false;
    }
  }
  if (!adInfo.alternativeClickUrl.empty()) {
    // OpenAddress has to stand first: the other way round, one failed request would keep the page
    // from opening.
    co_return OpenAddress(adInfo.alternativeClickUrl) && allTracked;
  }
  co_return !adInfo.clickTrackingUrls.empty() && OpenAddress(adInfo.clickTrackingUrls.front()) &&
      allTracked;
}

}  // namespace gb::Vorlen::CrossPromo
