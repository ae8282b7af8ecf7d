#pragma once

#include "crosspromo/ad.h"
#include "crosspromo/queues/ad_queue.h"

namespace gb::Vorlen::CrossPromo {

/// Keeps what the source delivered for one unit, and makes its ads.
class IAdUnitController : public virtual Trackable {
 public:
  /// Whether the source has delivered.
  virtual bool IsAvailable() const = 0;
  virtual std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) = 0;
  virtual void SetWaterfallsData(std::vector<WaterfallEntry> entries) = 0;
  virtual bool IsAdAvailableForPlacement(const std::string& placement) = 0;
  virtual void AdvanceQueue(const std::string& placement) = 0;
};

/// A controller that has a queue for each placement.
class AdUnitControllerBase : public IAdUnitController {
 public:
  AdUnitControllerBase(CrossPromoService& service, AdUnit supportedAdUnit)
      : service_(service), supportedAdUnit_(supportedAdUnit) {}

  bool IsAvailable() const final { return isAvailable_; }
  /// Replaces all queues.
  void SetWaterfallsData(std::vector<WaterfallEntry> entries) override;
  bool IsAdAvailableForPlacement(const std::string& placement) final;
  void AdvanceQueue(const std::string& placement) final;

 protected:
  AdUnit SupportedAdUnit() const { return supportedAdUnit_; }
  AdQueue* FindQueue(const std::string& placement);
  const AdData* NextReady(const std::string& placement, bool requireHostContent);

 private:
  CrossPromoService& service_;
  AdUnit supportedAdUnit_;
  OrderedMap<std::string, std::unique_ptr<AdQueue>> placementQueues_;
  bool isAvailable_ = false;
};

}  // namespace gb::Vorlen::CrossPromo
