/*
 * Hands out web view ads and routes their pages' events back to them by id. `GetAdForPlacement`
 * takes the next ready element, has the subclass make the ad and keeps it in `activeAds_`.
 * `HandleAdEvent` deals with clicks and show results itself and leaves other events to the
 * subclass's `HandleOwnEvent`. An ad stays in the map until its closing event: "unloaded" for a
 * banner, a hidden event for the other two. An event whose ad is no longer kept is reported and
 * goes no further.
 */
#include "crosspromo/web_view/web_view_controllers.h"

#include "base/text.h"
#include "crosspromo/web_address.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::CrossPromo {

std::shared_ptr<IAd> WebViewAdController::GetAdForPlacement(const std::string& placement) {
  const AdData* element = NextReady(placement, true);
  if (!element) {
    return nullptr;
  }
  std::shared_ptr<WebViewAd> ad = MakeAd(*element);
  // The map shares ownership, so the ad can still receive its page's events after the caller has
  // let go of it.
  activeAds_.emplace(ad->Identifier(), ad);
  return ad;
}

void WebViewAdController::HandleAdEvent(const std::string& adId, const std::string& eventId,
                                        const std::string& data) {
  if (eventId == "click") {
    // `Find` returns an owning pointer, so the ad survives the call even if a listener leads to
    // its removal from the map.
    if (const auto ad = Find(adId, eventId)) {
      ad->Click();
    }
  } else if (eventId == "shown") {
    if (const auto ad = Find(adId, eventId)) {
      // A "shown" event can also mean failure: data other than "true" makes the show fail.
      ad->OnAdExecuted(CountsAsTrue(data));
    }
  } else if (!HandleOwnEvent(adId, eventId, data)) {
    Log::ErrorFormat("[CP] Unrecognized ad event {0} for {1} with id {2} and data: {3}", eventId,
                     ToLower(ToString(SupportedAdUnit())), adId, data);
  }
}

void WebViewAdController::ReportUnknownAd(const std::string&, const std::string& eventId) const {
  // Interstitial and rewarded ads use this wording. Beyond clicks and show results they look up an
  // ad only when it is hidden, so the last case covers the rest.
  const char* event = eventId == "click"   ? "a 'clicked'"
                      : eventId == "shown" ? "an 'executed'"
                                           : "a 'hidden'";
  Log::WarningFormat("Received {0} event for {1} which is no longer available.", event,
                     ToLower(ToString(SupportedAdUnit())));
}

std::shared_ptr<WebViewAd> WebViewAdController::Find(const std::string& adId,
                                                     const std::string& eventId) const {
  const auto found = activeAds_.find(adId);
  if (found == activeAds_.end()) {
    ReportUnknownAd(adId, eventId);
    return nullptr;
  }
  return found->second;
}

std::shared_ptr<WebViewAd> WebViewAdController::Take(const std::string& adId,
                                                     const std::string& eventId) {
  std::shared_ptr<WebViewAd> ad = Find(adId, eventId);
  // The returned pointer keeps the ad alive after the erase, and erasing an unknown id does
  // nothing.
  activeAds_.erase(adId);
  return ad;
}

void BannerController::SetWaterfallsData(std::vector<WaterfallEntry> entries) {
  // Judged by the address alone, before the base class sees the entries: a creative ending in .mp4
  // is left out, one ending in .png stays.
  std::erase_if(entries, [](const auto& entry) {
    return WebAddress(entry.contentAssetUrl).Extension() == ".mp4";
  });
  WebViewAdController::SetWaterfallsData(std::move(entries));
}

void BannerController::HandleAdEvent(const std::string& adId, const std::string& eventId,
                                     const std::string& data) {
  Log::InfoFormat("[CP] Native callback from banner ad. adId: {0}, eventId: {1}, data: {2}", adId,
                  eventId, data);
  WebViewAdController::HandleAdEvent(adId, eventId, data);
}

std::shared_ptr<WebViewAd> BannerController::MakeAd(const AdData& element) const {
  auto banner = std::make_shared<Banner>(element);
  Log::InfoFormat("[CP] Add banner id to banners. Id: {0}", banner->Identifier());
  return banner;
}

// "hidden" is just logged, because a hidden banner may be shown again. "override" marks the older
// banner destroyed but leaves it in the map, and "unloaded" finally forgets it.
bool BannerController::HandleOwnEvent(const std::string& adId, const std::string& eventId,
                                      const std::string&) {
  if (eventId == "hidden") {
    Log::InfoFormat("[CP] Banner with id {0} hidden.", adId);
  } else if (eventId == "override") {
    Log::Warning("[CP] You've shown another banner w/o properly destroying previous banner.");
    if (const auto ad = Find(adId, eventId)) {
      // The cast holds because `MakeAd` here creates nothing but banners. `Destroy` would also
      // unload the web view's banner, which at this point is the newer one.
      static_cast<Banner&>(*ad).DestroyInternal();
    }
  } else if (eventId == "unloaded") {
    Log::InfoFormat("[CP] Remove banner from banners. Id: {0}", adId);
    Take(adId, eventId);
  } else {
    return false;
  }
  return true;
}

void BannerController::ReportUnknownAd(const std::string& adId, const std::string& eventId) const {
  constexpr const char* kFormat = "[CP] Couldn't match banner on {0} event! Id: {1}";
  if (eventId == "click" || eventId == "shown") {
    // A click or show result without its banner is an error; for a late override or unload a
    // warning is enough.
    Log::ErrorFormat(kFormat, eventId, adId);
  } else {
    Log::WarningFormat(kFormat, eventId == "override" ? "overriden" : "unload", adId);
  }
}

bool InterstitialController::HandleOwnEvent(const std::string& adId, const std::string& eventId,
                                            const std::string&) {
  if (eventId != "hidden") {
    return false;
  }
  // The ad is taken out before it is hidden, so a repeated event finds nothing and `Hidden` is not
  // raised twice.
  if (const auto ad = Take(adId, eventId)) {
    ad->Hide();
  }
  return true;
}

// The checks before the base call let the log tell a missing queue from a queue with nothing
// ready. An unavailable unit returns null without a log entry.
std::shared_ptr<IAd> RewardedController::GetAdForPlacement(const std::string& placement) {
  if (!IsAvailable()) {
    return nullptr;
  }
  Log::InfoFormat("Rewarded placement {0}", placement);
  const AdQueue* queue = FindQueue(placement);
  if (!queue) {
    Log::InfoFormat("[CP] No waterfall queue for {0}", placement);
    return nullptr;
  }
  Log::InfoFormat("[CP] queue size for {0} is {1}", placement, queue->Count());
  std::shared_ptr<IAd> ad = WebViewAdController::GetAdForPlacement(placement);
  if (!ad) {
    Log::InfoFormat("[CP] GetNextReadyQueueElement returned null, placement = {0}", placement);
  }
  return ad;
}

bool RewardedController::HandleOwnEvent(const std::string& adId, const std::string& eventId,
                                        const std::string& data) {
  if (eventId != "hidden" && eventId != "OnAdHidden") {
    return false;
  }
  if (const auto ad = Take(adId, eventId)) {
    // The event's data decides the reward: "true" grants it, "false" or other text does not. Each
    // ad kept here was made as a `Rewarded`, so the cast holds.
    static_cast<Rewarded&>(*ad).HideWithResult(CountsAsTrue(data));
  }
  return true;
}

}  // namespace gb::Vorlen::CrossPromo
