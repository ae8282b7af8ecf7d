#pragma once

#include "base/callback.h"
#include "base/lifetime.h"
#include "game/sdk/ad_placements.h"
#include "game/sdk/analytics.h"

namespace gb {

/// A rewarded video that a screen offers.
struct VideoOffer {
  VideoVariant variant;
  Analytics::AdSource source;
  /// If not 0, a running gold bonus cannot end during the video, and gains this much from it.
  int bonusSeconds = 0;
  /// The bonus cannot end during the video, although it gains nothing.
  bool holdsBonus = false;

  /// Plays it under the loading overlay. `onSuccess` runs only if the reward was earned.
  void Watch(Lifetime owner, Action onSuccess, Action onFailure = {}) const;
};

/// The interstitial that may follow a declined offer.
void ShowInterstitialAfterRejection();

}  // namespace gb
