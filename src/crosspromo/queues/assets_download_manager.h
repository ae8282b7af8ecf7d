#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "crosspromo/ad_records.h"

namespace gb::Vorlen::CrossPromo {

/// Downloads the files of ads into the cache, a few at a time and each address once, and gives the
/// path to every element that waits for it. A failed address is not tried again while the manager
/// lives, nor is one whose file turned out unusable. A creative must be a picture that the decoder
/// takes or a video: any other file counts as a failed download and leaves the cache, so that the
/// next start fetches it afresh. Only a creative's first bytes are read in the frame; a picture is
/// also decoded once away from it, and discarded if that fails, shown or not. An element holds the
/// files it was given, so that the cache keeps them while it lives; a finished file that has left
/// the cache since is fetched again for the next element that asks for it.
class AssetsDownloadManager final : public Trackable {
 public:
  Event<const std::string&> DownloadFailed;

  int MaximumActiveDownloads() const { return maximumActiveDownloads_; }
  void SetMaximumActiveDownloads(int limit) { maximumActiveDownloads_ = limit; }

  /// The lowest priority goes first, and asking again for a waiting address halves its priority.
  /// A cached file reaches the element inside the call.
  void QueueAssetDownload(const std::string& remoteUrl, bool isContent,
                          const std::shared_ptr<AdData>& element, int priority);

  /// If the address waits for its turn, lets the element wait for it too, and answers true.
  bool JoinIfQueued(const std::string& assetUrl, bool isContent,
                    const std::shared_ptr<AdData>& element);
  bool HasFailed(const std::string& assetUrl) const { return Is(assetUrl, State::Failed); }

  /// Drops what is waiting, for good. Running downloads go on.
  void StopAllDownloads();

  /// Turns a finished download into a failed one, for a file that turned out not to be usable:
  /// it leaves the cache, and `DownloadFailed` tells those that were given its path. A file that
  /// has left the cache already is no fault of the address: it is fetched again for the next that
  /// asks for it.
  void Discard(const std::string& assetUrl, const std::string& reason);
  /// The same, for a file that may come right next time, which is fetched again for the next
  /// that asks for it.
  void Refetch(const std::string& assetUrl, const std::string& reason);

 private:
  /// `Gone` is a finished download whose file has left the cache.
  enum class State { Waiting, Downloading, Done, Gone, Failed, Dropped };

  struct AssetRequest {
    std::string remoteUrl;
    std::string localUrl;
    State state = State::Waiting;
    float priority = 0;
    /// Each with whether the file is its creative, or else its page.
    std::vector<std::pair<std::shared_ptr<AdData>, bool>> elements;

    void HandOutPath(const Assets::CacheHold& hold);
    bool IsCreative() const;
  };

  void Drop(const std::string& assetUrl, const std::string& reason, State after);
  bool Is(const std::string& assetUrl, State state) const;
  void BeginNextDownload();
  void Finish(AssetRequest& request, State state);
  void Succeed(AssetRequest& request, const std::string& path);
  static Assets::CacheHold Hold(const AssetRequest& request);

  std::map<std::string, AssetRequest> requests_;
  /// In the order of their first request.
  std::vector<AssetRequest*> queue_;
  int activeDownloads_ = 0;
  int maximumActiveDownloads_ = 3;
};

}  // namespace gb::Vorlen::CrossPromo
