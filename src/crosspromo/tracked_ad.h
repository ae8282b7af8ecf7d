#pragma once

#include <memory>

#include "base/random_guid.h"
#include "crosspromo/ad.h"
#include "crosspromo/ad_records.h"

namespace gb::Vorlen::CrossPromo {

/// An ad for one game, which counts one impression and tracks every click. Always held by a
/// `std::shared_ptr`.
class TrackedAd : public IAd, public std::enable_shared_from_this<TrackedAd> {
 public:
  const std::string& Identifier() const { return identifier_; }
  const DisplayedAdInfo& Info() const { return info_; }

  /// `Clicked` follows when the click targets are done, whatever they answered.
  void Click() override;
  void Impress() final;

 protected:
  TrackedAd(AdUnit adUnit, DisplayedAdInfo info) : adUnit_(adUnit), info_(std::move(info)) {}

  AdUnit Unit() const { return adUnit_; }

 private:
  AdUnit adUnit_;
  std::string identifier_ = RandomGuid();
  DisplayedAdInfo info_;
  bool impressionTracked_ = false;
};

}  // namespace gb::Vorlen::CrossPromo
