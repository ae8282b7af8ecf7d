/*
 * Keeps the ads of one placement in order, picks the next one to show and has their files
 * downloaded ahead of time. A cursor walks the queue in a circle, and entries it passes before
 * their files arrive are remembered and served once ready. Looking for an ad does not request
 * files; `StartDownloadingAssets`, `Advance` and a failed download do. Readiness follows from the
 * local paths in the shared `AdData`, which a failure clears.
 */
#include "crosspromo/queues/ad_queue.h"

#include <algorithm>

#include "crosspromo/cross_promo_service.h"
#include "engine/scene/world.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::CrossPromo {
namespace {

constexpr int kDownloadPriority = 2;

}  // namespace

AdQueue::AdQueue(CrossPromoService& service, std::string placementId)
    : service_(service), placementId_(std::move(placementId)) {
  service.GetAssetsDownloadManager().DownloadFailed.Subscribe(this, &AdQueue::OnDownloadFailed);
}

void AdQueue::Add(WaterfallEntry entry) {
  // Held by shared pointer, so growth of the queue does not move an element that a caller points
  // to or a download shares.
  queue_.push_back(std::make_shared<AdData>(AdData{std::move(entry)}));
}

void AdQueue::StartDownloadingAssets(int adsDownloadedInAdvance) {
  Log::InfoFormat("[CP] Starting assets prewarm for placement {0}", placementId_);
  for (int i = 0; i < adsDownloadedInAdvance && i < std::ssize(queue_); ++i) {
    // Each call moves one ad further, because files already queued are joined and not requested
    // again. With 2 in advance, the first call requests ad 0 and the second ad 1, if they share no
    // files.
    QueueNextAdForDownload();
  }
}

const AdData* AdQueue::GetNextReadyQueueElement(bool requireHostContent) {
  const auto isReady = [&](const std::shared_ptr<AdData>& element) {
    return element->IsReady() && IsEligible(*element, requireHostContent);
  };
  // Stays true once set, which saves the scan. It does not promise a result, since files can be
  // dropped later.
  isAnyAdReady_ = isAnyAdReady_ || std::ranges::any_of(queue_, isReady);
  if (!isAnyAdReady_) {
    return nullptr;
  }
  // `Advance` does not wrap the cursor. An empty queue has already returned above, so index 0
  // exists.
  if (currentAdIndex_ >= queue_.size()) {
    currentAdIndex_ = 0;
  }

  // Entries passed over earlier go first. With the cursor on ad 1, not downloaded, and ad 2 ready,
  // ad 1 is remembered and ad 2 returned; once ad 1 is ready, the next call returns it.
  const auto caughtUp =
      std::ranges::find_if(notReadyElements_, [&](size_t index) { return isReady(queue_[index]); });
  if (caughtUp != notReadyElements_.end()) {
    const AdData* element = queue_[*caughtUp].get();
    notReadyElements_.erase(caughtUp);
    return element;
  }

  // One full circle at most, so the loop ends even if nothing is ready.
  for (size_t moves = 0; moves < queue_.size(); ++moves) {
    const AdData& element = *queue_[currentAdIndex_];
    if (std::ranges::count(notReadyElements_, currentAdIndex_) == 0 &&
        IsEligible(element, requireHostContent)) {
      if (element.IsReady()) {
        return &element;
      }
      notReadyElements_.push_back(currentAdIndex_);
    }
    currentAdIndex_ = (currentAdIndex_ + 1) % queue_.size();
  }
  return nullptr;
}

// Searches from the front and leaves the cursor and the remembered entries alone.
const AdData* AdQueue::FindReady(const std::function<bool(const AdData&)>& isWanted) const {
  for (const auto& element : queue_) {
    if (element->IsReady() && IsEligible(*element, false) && isWanted(*element)) {
      return element.get();
    }
  }
  return nullptr;
}

void AdQueue::Advance() {
  ++currentAdIndex_;
  QueueNextAdForDownload();
}

void AdQueue::QueueNextAdForDownload() {
  AssetsDownloadManager& downloads = service_.GetAssetsDownloadManager();
  for (const auto& element : queue_) {
    const WaterfallEntry& entry = element->entry;
    // An address that has failed is not tried again here.
    if (element->IsReady() || !IsAccepted(*element) || downloads.HasFailed(entry.contentAssetUrl) ||
        downloads.HasFailed(entry.hostAssetUrl)) {
      continue;
    }
    const auto request = [&](bool isReady, const std::string& url, bool isContent) {
      const bool isNeeded = !isReady && !downloads.JoinIfQueued(url, isContent, element);
      if (isNeeded) {
        downloads.QueueAssetDownload(url, isContent, element, kDownloadPriority);
      }
      return isNeeded;
    };
    // Stored first so that both files are requested; a plain `||` of the two calls would skip the
    // second.
    const bool askedForContent = request(element->ContentAssetReady(), entry.contentAssetUrl, true);
    if (request(element->HostAssetReady(), entry.hostAssetUrl, false) || askedForContent) {
      return;
    }
  }
}

/// No impression will follow to ask for the next ad, so the failure has to. It waits a frame
/// because an address can fail inside the very call that requests it. A file dropped after it
/// was handed out takes the readiness of its elements with it.
void AdQueue::OnDownloadFailed(const std::string& url) {
  bool isNeeded = false;
  const auto forget = [&](const std::string& remote, std::string& local) {
    if (remote == url) {
      local.clear();
      isNeeded = true;
    }
  };
  // Does not stop at the first match, as several ads can share a file, such as the page around
  // banners.
  for (const auto& element : queue_) {
    forget(element->entry.contentAssetUrl, element->localContentAssetUrl);
    forget(element->entry.hostAssetUrl, element->localHostAssetUrl);
  }
  if (service_.IsInitialized() && isNeeded) {
    World::Current().Post(this, [this] { QueueNextAdForDownload(); });
  }
}

bool AdQueue::IsAccepted(const AdData& element) const {
  const DisplayedAdInfo& info = element.entry.info;
  // The filter's bundle id is filled from the promoted app id.
  return service_.CanShowAd({info.promotedAppId, info.promotedAppName});
}

bool AdQueue::IsEligible(const AdData& element, bool requireHostContent) const {
  return !element.entry.contentAssetUrl.empty() &&
         !(requireHostContent && element.entry.hostAssetUrl.empty()) && IsAccepted(element);
}

}  // namespace gb::Vorlen::CrossPromo
