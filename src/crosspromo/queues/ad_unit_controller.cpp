/*
 * Sorts the entries delivered for one unit into a queue for each placement and answers for a
 * placement from its queue. SetWaterfallsData destroys the old queues, so a pointer from FindQueue
 * must not be kept across it. A placement without a queue counts as one without a ready ad.
 */
#include "crosspromo/queues/ad_unit_controller.h"

#include "crosspromo/cross_promo_service.h"
#include "framework/core/exceptions.h"

namespace gb::Vorlen::CrossPromo {

void AdUnitControllerBase::SetWaterfallsData(std::vector<WaterfallEntry> entries) {
  placementQueues_.Clear();
  for (WaterfallEntry& entry : entries) {
    std::unique_ptr<AdQueue>& queue = placementQueues_[entry.info.placementIdentifier];
    if (!queue) {
      queue = std::make_unique<AdQueue>(service_, entry.info.placementIdentifier);
    }
    queue->Add(std::move(entry));
  }
  // Downloads start only when all entries are in their queues. Without a configuration for the
  // unit the number passed on is 0.
  const AdUnitConfiguration* configuration = service_.GetAdUnitConfiguration(supportedAdUnit_);
  for (const auto& [placement, queue] : placementQueues_) {
    queue->StartDownloadingAssets(configuration ? configuration->adsDownloadedInAdvance : 0);
  }
  isAvailable_ = true;
}

bool AdUnitControllerBase::IsAdAvailableForPlacement(const std::string& placement) {
  return NextReady(placement, false) != nullptr;
}

void AdUnitControllerBase::AdvanceQueue(const std::string& placement) {
  if (placement.empty()) {
    // An empty name is an error of the caller, while a placement that has no queue is passed over
    // silently.
    Exceptions::Throw(ArgumentNullException("placement"));
  } else if (AdQueue* queue = FindQueue(placement)) {
    queue->Advance();
  }
}

AdQueue* AdUnitControllerBase::FindQueue(const std::string& placement) {
  const auto* queue = placementQueues_.Find(placement);
  return queue ? queue->get() : nullptr;
}

const AdData* AdUnitControllerBase::NextReady(const std::string& placement,
                                              bool requireHostContent) {
  AdQueue* queue = FindQueue(placement);
  return queue ? queue->GetNextReadyQueueElement(requireHostContent) : nullptr;
}

}  // namespace gb::Vorlen::CrossPromo
