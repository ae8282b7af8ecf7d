/*
 * Turns what happens to the ads into events for the analytics service. The ad events go through
 * helpers that look the service up each time and drop the event where there is none. A failed ad
 * is first checked by a routine that probes the network, so its event comes some time after the
 * call, or not at all.
 */
#include "ads_sdk/analytics/analytics_tracker.h"

#include "ads_sdk/daroz.h"
#include "base/diagnostics.h"
#include "engine/input/display.h"
#include "framework/core/core.h"
#include "framework/platform_services/firebase/firebase_services.h"
#include "platform/device/device.h"
#include "platform/http/http_client.h"

namespace gb::ads {
namespace {

using Vorlen::Core;
using Vorlen::Firebase::IFirebaseService;

constexpr float kSmallestTabletInches = 7;

// Whatever is not rewarded comes out as "interstitial", a banner included, so the callers turn
// banners away first.
const char* NameOf(AdType type) {
  return type == AdType::rewarded ? "rewarded" : "interstitial";
}

void LogEvent(const std::string& name, const platform::SdkValues& parameters) {
  if (auto* analytics = Core::GetService<IFirebaseService>()) {
    analytics->LogEvent(name, parameters);
  }
}

void LogAdEvent(const std::string& name, AdType type, const std::string& placement) {
  LogEvent(name, {{"ad_type", NameOf(type)}, {"ad_location", placement}});
}

// Takes the placement by value, because the routine goes on after its caller has returned.
Task<> CheckAdFail(AdType type, std::string placement) {
  co_await EndOfFrame();
  platform::HttpRequest request;
  request.url = DAROZ::GetLocalParameter("connectivity_probe_url");
  const auto probe = platform::HttpClient::Current().SendAsync(std::move(request));
  const platform::HttpResponse answer = co_await probe;
  // Any answer but a success is taken for a missing connection, and the ad's failure then goes
  // unrecorded.
  if (answer.IsSuccess()) {
    LogAdEvent("ad_fail", type, placement);
  } else {
    LogWarning("No internet connection");
  }
}

// Compares the diagonal in inches: 1200 by 1920 pixels measure about 2264 across, which at 320
// dots per inch is 7.08 and makes a tablet. An unknown density of 0 is never divided by and counts
// as no tablet.
bool IsTablet() {
  const float dotsPerInch = platform::Device::Current().Facts().dotsPerInch;
  return dotsPerInch > 0 &&
         glm::length(Display::Current().Size()) / dotsPerInch >= kSmallestTabletInches;
}

}  // namespace

void AnalyticsTracker::TrackDisplay(AdType adType, const std::string& placement) {
  if (adType != AdType::banner) {
    LogAdEvent("ad", adType, placement);
  }
  // A rewarded ad thus gives two events, `ad` and then `ad_video`.
  if (adType == AdType::rewarded) {
    LogEvent("ad_video", {{"ad_location", placement}});
  }
}

void AnalyticsTracker::TrackFill(AdType adType) {
  if (adType != AdType::banner) {
    LogEvent("ad_fill", {{"ad_type", NameOf(adType)}});
  }
}

void AnalyticsTracker::TrackAdFail(AdType adType, std::string placement) {
  if (adType != AdType::banner) {
    StartRoutine(CheckAdFail(adType, std::move(placement)));
  }
}

void AnalyticsTracker::TrackNoTablet() {
  auto* analytics = Core::GetService<IFirebaseService>();
  if (analytics && !IsTablet()) {
    analytics->LogEventOnce("no_tablet");
  }
}

}  // namespace gb::ads
