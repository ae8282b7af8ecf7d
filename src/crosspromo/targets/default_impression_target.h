#pragma once

#include "crosspromo/targets/targets.h"

namespace gb::Vorlen::CrossPromo {

/// Calls each of the ad's impression-tracking addresses, up to three times.
class DefaultImpressionTarget final : public IImpressionTarget {
 public:
  /// Raised once for each address.
  static inline Event<const DisplayedAdInfo&> Impression;

  int Priority() const override { return 0; }
  /// True if any address answered with a success.
  Task<bool> ExecuteImpression(AdUnit adUnit, DisplayedAdInfo adInfo) override;

  static void Describe(TypeBuilder<DefaultImpressionTarget>& type) {
    type.Name("Vorlen.CrossPromo.DefaultImpressionTarget", "CrossPromo").Bases<IImpressionTarget>();
  }
};

}  // namespace gb::Vorlen::CrossPromo
