/*
 * Shows a page of promoted games in a web view and acts on the events that come back from it.
 * SetMoreGamesData stores the games and starts the page's download; until that succeeds, the page
 * is opened from its web address. Events enter through HandleAdEvent, which picks a handler by
 * their id. The handlers share the current ad, the displaying flag and the table of games. A
 * "hidden" event gives up the current ad, so the next request for a placement makes a new one.
 */
#include "crosspromo/web_view/more_games.h"

#include "base/files.h"
#include "base/text.h"
#include "base/url.h"
#include "crosspromo/cross_promo_service.h"
#include "crosspromo/web_address.h"
#include "engine/scene/world.h"
#include "framework/assets/assets_service_interface.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"
#include "platform/http/http_client.h"

namespace gb::Vorlen::CrossPromo {
namespace {

constexpr const char* kPreamble = "[MoreGamesController] ";
constexpr uint32_t kResourceVersion = 1;

/// The data of a "click" event, or of an "impression" event.
struct CallbackData {
  // A click uses this single id, an impression the list below.
  std::string platformId;
  std::vector<std::string> platformIds;

  static void Describe(TypeBuilder<CallbackData>& type) {
    type.Field("platformId", &CallbackData::platformId);
    type.Field("platformIds", &CallbackData::platformIds);
  }
};

// Data that cannot be read is logged and becomes an empty optional, so the handlers can skip the
// event without dealing with exceptions.
std::optional<CallbackData> ReadCallbackData(const std::string& data) {
  try {
    return Json::DeserializeFromString<CallbackData>(data);
  } catch (const std::exception&) {
    Log::ErrorFormat("{0} error deserializing callback data {1}", kPreamble, data);
    return std::nullopt;
  }
}

std::string SecureAddress(const std::string& url) {
  const bool isLocal = WebAddress(url).host == platform::HttpClient::kServicesHost;
  // Replaces all that stands before the first colon, so "http:" becomes "https:" and an address
  // that is already "https:" comes out the same. Without a colon substr would throw, which is why
  // SetMoreGamesData checks IsWebUrl first.
  return isLocal ? url : "https" + url.substr(url.find(':'));
}

}  // namespace

MoreGames::MoreGames(MoreGamesController& controller) : controller_(controller) {}

void MoreGames::Show() {
  if (isDestroyed_) {
    throw std::logic_error("Add is already destroyed, cannot reuse");
  }
  if (controller_) {
    controller_->ShowMoreGames();
  } else {
    Log::ErrorFormat("{0} The controller is not set, aborting", kPreamble);
  }
}

std::shared_ptr<IAd> MoreGamesController::GetAdForPlacement(const std::string&) {
  if (!IsAvailable()) {
    Log::InfoFormat(
        "{0} hostHtmlLocalPath is null, MoreGames is not available, this can happen if MoreGames  "
        "queue failed to download, or if MoreGames are disabled in the waterfall source (check if "
        "UseMoreGames is true)",
        kPreamble);
    return nullptr;
  }
  // The same ad is handed out until it is hidden or destroyed, so callers who ask again before
  // that share one object and its events.
  if (!currentAd_ || currentAd_->IsDestroyed()) {
    currentAd_ = std::make_shared<MoreGames>(*this);
  }
  return currentAd_;
}

void MoreGamesController::SetMoreGamesData(const std::string& contentUrl,
                                           MoreGamesAdInfos adInfos) {
  // Checked before anything is assigned, so a bad address leaves the previous page and games in
  // place.
  if (!IsWebUrl(contentUrl)) {
    Log::ErrorFormat("{0} The content url is empty or not a web address: '{1}'", kPreamble,
                     contentUrl);
    return;
  }
  pageUrl_ = SecureAddress(contentUrl);
  adInfos_ = std::move(adInfos);
  DownloadPage();
}

void MoreGamesController::DownloadPage() {
  // The web address stands in for the local path until the success callback replaces it, so the
  // page can be shown in the meantime.
  hostHtmlLocalPath_ = pageUrl_;
  pageHold_.reset();
  // Drops the success callback of an earlier download, which could otherwise put an outdated file
  // in place of the new page.
  pageDownload_.Reset();
  if (!Core::Assets()) {
    return;
  }

  using Download = Assets::IAssetFileDownloadRequest;
  const auto succeeded = [this](const Download& download) {
    hostHtmlLocalPath_ = download.DestinationPath();
    pageHold_ = Core::Assets()->HoldTemporaryResource(pageUrl_);
    Log::InfoFormat("{0} successfully downloaded html {1}", kPreamble, hostHtmlLocalPath_);
  };
  const auto failed = [](const Download& download) {
    Log::ErrorFormat("{0} Could not download asset {1} with error {2} status code {3}", kPreamble,
                     download.FileUrl(), download.Error(), download.StatusCode());
  };
  // Only the success callback uses this object, so only that one is guarded; the other captures
  // nothing.
  Core::Assets()->DownloadTemporaryResource(
      pageUrl_, kResourceVersion, {.succeeded = Guard(pageDownload_, succeeded), .failed = failed});
}

void MoreGamesController::ShowMoreGames() {
  if (isDisplaying_) {
    Log::WarningFormat(
        "{0} The More Games ad is already being displayed. Calling {1} method while it is "
        "displayed won't do anything.",
        kPreamble, "ShowMoreGames");
    return;
  }
  if (!currentAd_) {
    Log::ErrorFormat("{0} currentAd==null", kPreamble);
    return;
  }
  // The local file may have been deleted since its download. DownloadPage first sets the path back
  // to the web address, so this display need not wait for the new copy.
  if (!IsWebUrl(hostHtmlLocalPath_) && !FileExists(hostHtmlLocalPath_)) {
    Log::WarningFormat("{0} The downloaded page {1} is gone, it is opened from {2}", kPreamble,
                       hostHtmlLocalPath_, pageUrl_);
    DownloadPage();
  }
  // Set before the web view is called, because OnShown can clear this flag but does not set it.
  isDisplaying_ = true;
  const std::string displayContent =
      Json::SerializeToString(Placeholders{{"$whitelist_0$", RejectedGames()}});
  Log::InfoFormat("{0} Opening MoreGames, about to Call native, path={1}", kPreamble,
                  hostHtmlLocalPath_);
  Log::InfoFormat("{0} Transfer content {1}", kPreamble, displayContent);
  if (!ShowInWebView(AdUnit::MoreGames, currentAd_->Uid(), hostHtmlLocalPath_, displayContent)) {
    // A web view that does not open is reported like a "shown" event with "false", so both
    // failures take one path. Posting it lets Show return before the listeners of ShowFailed run.
    World::Current().Post(this, [this] { OnShown("false"); });
  }
}

std::string MoreGamesController::RejectedGames() const {
  std::vector<std::string> rejected = adInfos_.Keys();
  // Drops the ids that may be shown: of games a, b and c with only b allowed, "a, c" remains. It
  // is worked out anew for each display.
  std::erase_if(rejected, [this](const std::string& id) { return service_.CanShowAd({id}); });
  return Join(rejected, ", ");
}

// The ad's id serves only for the log; the handlers act on whichever ad is current.
void MoreGamesController::HandleAdEvent(const std::string& adId, const std::string& eventId,
                                        const std::string& data) {
  Log::InfoFormat("{0} More Games callback eventId:{1} data:{2}  adId:{3} ", kPreamble, eventId,
                  data, adId);
  if (eventId == "click") {
    OnClick(data);
  } else if (eventId == "hidden") {
    OnHidden();
  } else if (eventId == "impression") {
    OnImpression(data);
  } else if (eventId == "shown") {
    OnShown(data);
  } else {
    Log::ErrorFormat("{0} Unrecognized ad event {1} for ad with id {2} and data: {3}", kPreamble,
                     eventId, adId, data);
  }
}

void MoreGamesController::OnShown(const std::string& data) {
  const bool success = CountsAsTrue(data);
  // Data that is neither true nor false changes nothing, and no event is raised for it.
  if (!success && !EqualsIgnoreCase(Trim(data), "false")) {
    Log::ErrorFormat("shown error parsing parameter {0}", data);
    return;
  }
  Log::InfoFormat("{0} Shown with result of  {1}", kPreamble, success);
  // A success cannot switch the flag back on, so a "shown" that arrives after "hidden" does not
  // block the next display.
  isDisplaying_ = isDisplaying_ && success;
  if (!success && Core::Assets()) {
    Log::ErrorFormat("{0} The page {1} could not be shown, it is downloaded again", kPreamble,
                     pageUrl_);
    // The hold on the stored copy is given up before that copy is deleted and fetched again.
    pageHold_.reset();
    Core::Assets()->DeleteTemporaryResource(pageUrl_);
    DownloadPage();
  }
  // This copy of the pointer keeps the ad alive while its listeners run, even if one of them
  // causes currentAd_ to be replaced.
  const std::shared_ptr<MoreGames> ad = currentAd_;
  if (!ad) {
    Log::ErrorFormat("{0} currentAd==null", kPreamble);
    return;
  }
  Log::InfoFormat("MoreGames invoking {0} {1}", success ? "shown" : "show failed", ad->Uid());
  (success ? ad->Shown : ad->ShowFailed).Raise();
}

void MoreGamesController::OnHidden() {
  isDisplaying_ = false;
  Log::InfoFormat("{0} OnHidden isTemporaryHide= {1}", kPreamble, false);
  // Flag and pointer are both cleared before the event is raised. A listener can therefore ask for
  // a new ad and show it at once, and a second "hidden" finds no ad to notify.
  if (const std::shared_ptr<MoreGames> ad = std::exchange(currentAd_, nullptr)) {
    Log::InfoFormat("MoreGames invoking hidden {0}", ad->Uid());
    ad->Hidden.Raise();
    ad->Destroy();
  }
}

void MoreGamesController::OnClick(const std::string& data) {
  Log::InfoFormat("{0} click {1} ", kPreamble, data);
  if (const auto click = ReadCallbackData(data)) {
    // The routine runs the click target for the chosen game, and the ad as a whole gets its own
    // click without waiting for that to finish.
    StartRoutine(this, HandleClick(click->platformId));
    if (const std::shared_ptr<MoreGames> ad = currentAd_) {
      ad->Click();
    }
  }
}

// The id is taken by value, because the data it was read from is gone once OnClick returns, while
// this routine may still be waiting.
Task<> MoreGamesController::HandleClick(std::string productId) {
  if (!adInfos_.Contains(productId)) {
    Log::ErrorFormat("{0} Could not find analytics or click target for {1}", kPreamble, productId);
    co_return;
  }
  Log::InfoFormat("{0} will await HandleClick {1}", kPreamble, productId);
  const bool handled = co_await clickTarget_.ExecuteClick(AdUnit::MoreGames, adInfos_[productId]);
  // A new reply may have replaced the games meanwhile.
  if (DisplayedAdInfo* info = adInfos_.Find(productId); info && handled) {
    // ClickTargetUsingV3Waterfall reads this flag to skip unmarked tracking addresses on later
    // clicks.
    info->alreadyClicked = true;
  }
}

void MoreGamesController::OnImpression(const std::string& data) {
  Log::InfoFormat("{0} impression {1} ", kPreamble, data);
  const auto impression = ReadCallbackData(data);
  if (!impression) {
    return;
  }
  const std::vector<std::string>& ids = impression->platformIds;
  Log::InfoFormat("{0} impression data count = {1} first item {2}", kPreamble, ids.size(),
                  ids.empty() ? "" : ids.front());
  // An unknown id is logged and the rest still count. The flag allows one impression per game for
  // as long as its entry is kept: for fresh entries, the ids a, a, b make two impressions.
  for (const std::string& id : ids) {
    DisplayedAdInfo* info = adInfos_.Find(id);
    if (!info) {
      Log::ErrorFormat("{0} could not find analytics data for {1}", kPreamble, id);
    } else if (!info->alreadyImpressed) {
      service_.ExecuteImpression(AdUnit::MoreGames, *info, true);
      info->alreadyImpressed = true;
    }
  }
}

}  // namespace gb::Vorlen::CrossPromo
