#pragma once

namespace gb {

/// How an object breaks, beyond what its model and its `hp` say.
struct ShreddingTraits {
  /// The share of each hit that every neighbour of the hit fragment takes too. It is the fine
  /// adjustment of the shredding time, between two whole values of `hp`.
  float damagePercentToAdjecentFragments = 0.2f;
  /// Scales the health that the progress bar shows, so that it fills as the last fragments go.
  float maxHpCalculationMultiplier = 0.85f;
  /// At this progress, each fragment marked for early release falls off with that chance.
  float hpToReleaseFragments = 0.2f;
  float releaseFragmentsAmount = 0.33f;
  /// Below this damage level the knives do nothing to the object.
  int upgradeLevelRequiredToDestroy = -1;
};

}  // namespace gb
