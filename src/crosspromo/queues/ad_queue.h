#pragma once

#include <functional>
#include <memory>

#include "base/lifetime.h"
#include "crosspromo/ad_records.h"

namespace gb::Vorlen::CrossPromo {

class CrossPromoService;

/// The ads of one placement of one unit, shown in rotation.
class AdQueue final : public Trackable {
 public:
  AdQueue(CrossPromoService& service, std::string placementId);

  void Add(WaterfallEntry entry);
  size_t Count() const { return queue_.size(); }

  void StartDownloadingAssets(int adsDownloadedInAdvance);

  /// The ad whose turn it is, or one that was passed over and has become ready since. Asking does
  /// not move the rotation on. An ad without a creative, or without a required page, never comes.
  const AdData* GetNextReadyQueueElement(bool requireHostContent);
  /// The first ready ad, from the top of the list, that the caller wants.
  const AdData* FindReady(const std::function<bool(const AdData&)>& isWanted) const;

  /// Moves the rotation on, and downloads one more ad.
  void Advance();

 private:
  void QueueNextAdForDownload();
  void OnDownloadFailed(const std::string& url);
  bool IsAccepted(const AdData& element) const;
  bool IsEligible(const AdData& element, bool requireHostContent) const;

  CrossPromoService& service_;
  std::string placementId_;
  std::vector<std::shared_ptr<AdData>> queue_;
  size_t currentAdIndex_ = 0;
  /// Indexes that the rotation passed over because their files were missing.
  std::vector<size_t> notReadyElements_;
  bool isAnyAdReady_ = false;
};

}  // namespace gb::Vorlen::CrossPromo
