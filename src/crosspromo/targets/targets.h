#pragma once

#include "crosspromo/ad.h"
#include "crosspromo/ad_records.h"
#include "engine/scene/task.h"

// The service makes one target of each registered kind, and asks them in turn, the highest priority
// first, until one answers true. They live until the service stops.
namespace gb::Vorlen::CrossPromo {

class ITarget : public virtual Trackable {
 public:
  virtual int Priority() const = 0;
  virtual void Initialize() {}
};

/// Tracks a tap on an ad, and takes the player to the promoted game.
class IClickTarget : public ITarget {
 public:
  virtual Task<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo adInfo) = 0;
};

/// Records that an ad was displayed.
class IImpressionTarget : public ITarget {
 public:
  virtual Task<bool> ExecuteImpression(AdUnit adUnit, DisplayedAdInfo adInfo) = 0;
};

}  // namespace gb::Vorlen::CrossPromo
