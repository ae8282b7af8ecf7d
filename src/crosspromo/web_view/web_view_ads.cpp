/*
 * Shows downloaded ads in the web view and turns the page's answers into ad events. `Show` checks
 * the files and decodes a picture creative, `ShowPage` hands the page over with its placeholders,
 * and the result arrives in `OnAdExecuted`, which raises `Shown` or `ShowFailed`. After a failure
 * it decides which file to drop from the cache, the creative or the page around it. Deferred work
 * calls `shared_from_this`, so an ad must be owned by a `shared_ptr` before it is shown.
 */
#include "crosspromo/web_view/web_view_ads.h"

#include "base/files.h"
#include "base/text.h"
#include "crosspromo/cross_promo_config_node.h"
#include "crosspromo/cross_promo_service.h"
#include "crosspromo/web_address.h"
#include "crosspromo/web_view/web_view_bridge.h"
#include "engine/render/downloaded_pictures.h"
#include "engine/scene/world.h"
#include "engine/video/video_decoder.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"
#include "platform/sdk/sdk_lookup.h"
#include "platform/sdk/web_view_sdk.h"

namespace gb::Vorlen::CrossPromo {
namespace {

bool IsPicture(const std::string& path) {
  // The first 8 bytes decide, so a file's extension plays no part.
  const std::string start = ReadFileStart(path, 8).ValueOr("");
  return Image::HasDownloadedSignature(start);
}

}  // namespace

using platform::TellSdk;
using platform::WebViewSdk;

WebViewAd::WebViewAd(AdUnit adUnit, const AdData& element)
    : TrackedAd(adUnit, element.entry.info),
      localHostAssetUrl_(element.localHostAssetUrl),
      localContentAssetUrl_(element.localContentAssetUrl),
      remoteHostAssetUrl_(element.entry.hostAssetUrl),
      remoteContentAssetUrl_(element.entry.contentAssetUrl),
      cacheHolds_(element.cacheHolds) {}

void WebViewAd::Show() {
  if (!CanBeUsed(isDestroyed_)) {
    return;
  }
  for (const auto& [local, remote] : {std::pair{localHostAssetUrl_, remoteHostAssetUrl_},
                                      std::pair{localContentAssetUrl_, remoteContentAssetUrl_}}) {
    if (!local.empty() && !FileExists(local)) {
      Drop(remote, "Its file is gone.", &AssetsDownloadManager::Refetch);
      NextFrame([this] { OnAdExecuted(false); });
      return;
    }
  }
  // Anything without a picture signature, such as a video, goes to the page undecoded; it is
  // examined only if the show fails.
  if (!IsPicture(localContentAssetUrl_)) {
    ShowPage();
    return;
  }
  // `self` keeps the ad alive while the picture is decoded. An ad destroyed in the meantime
  // neither opens its page nor raises an event.
  const auto checked = [this, self = shared_from_this()](Result<Image> picture) {
    if (isDestroyed_) {
      return;
    }
    if (picture) {
      ShowPage();
      return;
    }
    Drop(remoteContentAssetUrl_, picture.GetError().message, &AssetsDownloadManager::Discard);
    OnAdExecuted(false);
  };
  DownloadedPictures::Current().Decode(localContentAssetUrl_, this, checked);
}

void WebViewAd::ShowPage() {
  Placeholders placeholders{{"$asset_path_0$", "file://" + localContentAssetUrl_}};
  if (Unit() != AdUnit::Banner) {
    placeholders.Add(CrossPromoConfigNode::kVideoPauseJsCallString, "\n");
  }
  const std::string displayContent = Json::SerializeToString(placeholders);
  Log::InfoFormat("[CP] Show {0} with id {1}.\nHost asset {2}\nContents:{3}",
                  ToLower(ToString(Unit())), Identifier(), localHostAssetUrl_, displayContent);
  // If the web view could not be asked, the failure is posted from here instead of waiting for the
  // page's answer.
  if (!ShowInWebView(Unit(), Identifier(), localHostAssetUrl_, displayContent)) {
    NextFrame([this] { OnAdExecuted(false); });
  }
}

void WebViewAd::OnAdExecuted(bool success) {
  if (success) {
    Impress();
  } else if (const std::optional<std::string> fault = CreativeFault()) {
    // The creative is examined first, and a fault found in it spares the page, so one failure
    // drops just one of the two here.
    Drop(remoteContentAssetUrl_, *fault, &AssetsDownloadManager::Discard);
  } else {
    // The creative can be shown, so the page may be at fault.
    Drop(remoteHostAssetUrl_, "The page could not be shown.", &AssetsDownloadManager::Refetch);
  }
  (success ? Shown : ShowFailed).Raise();
}

std::optional<std::string> WebViewAd::CreativeFault() const {
  if (!FileExists(localContentAssetUrl_)) {
    return "Its file is gone.";
  }
  // A picture was decoded before the page was asked to show it, unless a video was meant.
  const bool isVideoMeant = WebAddress(remoteContentAssetUrl_).Extension() == ".mp4";
  // A picture whose address ends in .mp4 is not cleared here. It is opened as a video below, and
  // the decoder's error becomes the reason.
  if (!isVideoMeant && IsPicture(localContentAssetUrl_)) {
    return std::nullopt;
  }
  const auto video = VideoDecoder::Open(localContentAssetUrl_);
  return video ? std::nullopt : std::optional(video.GetError().message);
}

void WebViewAd::Drop(const std::string& remoteUrl, const std::string& reason,
                     void (AssetsDownloadManager::*drop)(const std::string&, const std::string&)) {
  // Does nothing without a running service, so an ad may outlive the service.
  if (CrossPromoService* service = CrossPromoService::Running(); service && !remoteUrl.empty()) {
    (service->GetAssetsDownloadManager().*drop)(remoteUrl, reason);
  }
}

void WebViewAd::NextFrame(std::function<void()> call) {
  // `call` captures a bare `this`, so `self` has to travel with it.
  World::Current().Post(this, [self = shared_from_this(), call = std::move(call)] { call(); });
}

void Banner::Click() {
  Log::Info("CP Banner has been clicked.");
  WebViewAd::Click();
}

void Banner::Hide() {
  Log::Info("[CP] Hide banner");
  TellSdk(&WebViewSdk::HideBanner);
  Hidden.Raise();
}

// The unload names no ad. A banner that another has replaced must therefore end through
// `DestroyInternal`, or the newer page would be unloaded.
void Banner::Destroy() {
  DestroyInternal();
  TellSdk(&WebViewSdk::UnloadBanner);
}

void Banner::OnAdExecuted(bool success) {
  WebViewAd::OnAdExecuted(success);
  if (!success) {
    Destroy();
  }
}

void Interstitial::Hide() {
  NextFrame([this] {
    Hidden.Raise();
    Destroy();
  });
}

void Rewarded::HideWithResult(bool grantReward) {
  NextFrame([this, grantReward] {
    // The ad is marked destroyed and its result stored before either event, so listeners of both
    // see the final state.
    Destroy();
    grantReward_ = grantReward;
    HiddenWithResult.Raise(grantReward);
    Hidden.Raise();
  });
}

}  // namespace gb::Vorlen::CrossPromo
