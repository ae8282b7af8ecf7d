/*
 * Takes each address through the states of one AssetRequest, from waiting through downloading to
 * done or failed, and gives the finished path to the elements that asked for it. Asking for a file
 * and finishing a download both end in BeginNextDownload, which keeps the slots filled. The queue
 * and the running callbacks point into requests_, so its entries must not be erased; std::map
 * keeps them in place when others are added.
 */
#include "crosspromo/queues/assets_download_manager.h"

#include <algorithm>

#include "base/files.h"
#include "engine/render/downloaded_pictures.h"
#include "engine/render/image.h"
#include "engine/video/video_decoder.h"
#include "framework/assets/assets_service_interface.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::CrossPromo {
namespace {

constexpr uint32_t kResourceVersion = 1;

}  // namespace

void AssetsDownloadManager::QueueAssetDownload(const std::string& remoteUrl, bool isContent,
                                               const std::shared_ptr<AdData>& element,
                                               int priority) {
  const auto wanted = static_cast<float>(priority);
  const auto [entry, isNew] = requests_.try_emplace(remoteUrl);
  AssetRequest& request = entry->second;
  request.elements.emplace_back(element, isContent);
  // A request that was just made is still Waiting and so falls through to the next branch. This
  // one puts an old request back in the queue, with the path of the lost file cleared and the new
  // caller's priority.
  if ((request.state == State::Done && !FileExists(request.localUrl)) ||
      request.state == State::Gone) {
    Log::InfoFormat("[CP] Asset {0} has left the cache, it is downloaded again", remoteUrl);
    request.localUrl.clear();
    request.state = State::Waiting;
    request.priority = wanted;
    queue_.push_back(&request);
  } else if (isNew) {
    request.remoteUrl = remoteUrl;
    request.priority = wanted;
    queue_.push_back(&request);
  } else if (request.state == State::Done) {
    request.HandOutPath(Hold(request));
  } else {
    // With 4 waiting and 6 asked for, min(4, 6) / 2 gives 2; a further request with 1 gives min(2,
    // 1) / 2 = 0.5, which is why priorities are floats. Outside queue_ the number has no effect,
    // since only BeginNextDownload reads it.
    request.priority = std::min(request.priority, wanted) / 2;
  }
  BeginNextDownload();
}

bool AssetsDownloadManager::JoinIfQueued(const std::string& assetUrl, bool isContent,
                                         const std::shared_ptr<AdData>& element) {
  if (!Is(assetUrl, State::Waiting)) {
    return false;
  }
  // Unlike QueueAssetDownload this leaves the priority as it is.
  requests_.at(assetUrl).elements.emplace_back(element, isContent);
  return true;
}

void AssetsDownloadManager::StopAllDownloads() {
  for (AssetRequest* request : std::exchange(queue_, {})) {
    // No branch of QueueAssetDownload takes a Dropped request back into the queue.
    request->state = State::Dropped;
  }
}

void AssetsDownloadManager::Discard(const std::string& assetUrl, const std::string& reason) {
  Drop(assetUrl, reason, State::Failed);
}

void AssetsDownloadManager::Refetch(const std::string& assetUrl, const std::string& reason) {
  Drop(assetUrl, reason, State::Gone);
}

void AssetsDownloadManager::Drop(const std::string& assetUrl, const std::string& reason,
                                 State after) {
  const auto found = requests_.find(assetUrl);
  // Only a finished download can be dropped, so a second call for the same file does nothing and
  // the event is not raised twice for it.
  if (found == requests_.end() || found->second.state != State::Done) {
    return;
  }
  AssetRequest& request = found->second;
  if (!FileExists(request.localUrl)) {
    Log::WarningFormat("[CP] Asset {0} has left the cache, it is downloaded again when next wanted",
                       assetUrl);
    // The missing file overrides the state the caller asked for, so that even Discard leaves the
    // address open to another download.
    after = State::Gone;
  } else if (after == State::Gone) {
    Log::ErrorFormat("[CP] Dropped asset {0} from the cache until it is next wanted: {1}", assetUrl,
                     reason);
  } else {
    Log::ErrorFormat("[CP] Dropped asset {0} from the cache: {1}", assetUrl, reason);
  }
  // State, path and elements are settled before the event at the end, so that a listener that
  // calls back in finds the request as it will stay.
  request.state = after;
  request.localUrl.clear();
  request.elements.clear();
  if (Core::Assets()) {
    Core::Assets()->DeleteTemporaryResource(assetUrl);
  }
  DownloadFailed.Raise(assetUrl);
}

bool AssetsDownloadManager::AssetRequest::IsCreative() const {
  // One element that wants the file as its creative is enough. The answer is lost once HandOutPath
  // has emptied the list.
  return std::ranges::any_of(elements, [](const auto& each) { return each.second; });
}

void AssetsDownloadManager::AssetRequest::HandOutPath(const Assets::CacheHold& hold) {
  // Taking the elements out means that each gets its path and hold once, and that the request no
  // longer keeps them alive.
  for (const auto& [element, isContent] : std::exchange(elements, {})) {
    (isContent ? element->localContentAssetUrl : element->localHostAssetUrl) = localUrl;
    element->cacheHolds.push_back(hold);
  }
}

Assets::CacheHold AssetsDownloadManager::Hold(const AssetRequest& request) {
  return Core::Assets() ? Core::Assets()->HoldTemporaryResource(request.remoteUrl) : nullptr;
}

bool AssetsDownloadManager::Is(const std::string& assetUrl, State state) const {
  const auto found = requests_.find(assetUrl);
  return found != requests_.end() && found->second.state == state;
}

// Starts at most one download. It runs after each request and each finished download, so a raised
// limit is filled step by step.
void AssetsDownloadManager::BeginNextDownload() {
  if (activeDownloads_ >= maximumActiveDownloads_ || queue_.empty() || !Core::Assets()) {
    return;
  }
  // Among equal priorities the first in the queue wins, and erasing keeps the order of the rest.
  const auto next = std::ranges::min_element(queue_, {}, &AssetRequest::priority);
  AssetRequest& request = **next;
  queue_.erase(next);
  // State and count change before the service is called, so that they are right even if a callback
  // runs inside that call.
  request.state = State::Downloading;
  ++activeDownloads_;

  using Download = Assets::IAssetFileDownloadRequest;
  const auto succeeded = [this, &request](const Download& download) {
    Log::InfoFormat("[CP] Received asset {0} {1}", download.FileUrl(), download.DestinationPath());
    Succeed(request, download.DestinationPath());
  };
  const auto failed = [this, &request](const Download& download) {
    Log::ErrorFormat("[CP] Could not download asset {0} with error {1} status code {2}",
                     download.FileUrl(), download.Error(), download.StatusCode());
    // The slot is freed and the state set first, so that HasFailed already answers true when the
    // listeners are told.
    Finish(request, State::Failed);
    DownloadFailed.Raise(request.remoteUrl);
  };
  Core::Assets()->DownloadTemporaryResource(
      request.remoteUrl, kResourceVersion,
      {.succeeded = Guard(this, succeeded), .failed = Guard(this, failed)});
}

void AssetsDownloadManager::Succeed(AssetRequest& request, const std::string& path) {
  request.localUrl = path;
  // Must be set before the file is checked, because Discard ignores a request that is not Done.
  request.state = State::Done;
  const std::string start = request.IsCreative() ? ReadFileStart(path, 16).ValueOr("") : "";
  const bool isPicture = Image::HasDownloadedSignature(start);
  if (!request.IsCreative() || isPicture || VideoDecoder::HasVideoSignature(start)) {
    request.HandOutPath(Hold(request));
  } else {
    Discard(request.remoteUrl, "The file is neither a picture nor a video.");
  }
  // Passes on the state as the check left it; a fixed Done here would undo a Discard.
  Finish(request, request.state);
  if (isPicture) {
    // Whatever shows it decodes it again, away from the frame, and refuses it if that fails; this
    // takes one that fails out of the cache even if nothing shows it.
    DownloadedPictures::Current().Decode(path, this, [this, url = request.remoteUrl](auto picture) {
      if (!picture) {
        Discard(url, picture.GetError().message);
      }
    });
  }
}

void AssetsDownloadManager::Finish(AssetRequest& request, State state) {
  request.state = state;
  // Each started download must come here exactly once, or the count of used slots goes wrong. The
  // slot is given back before the next download is tried.
  --activeDownloads_;
  BeginNextDownload();
}

}  // namespace gb::Vorlen::CrossPromo
