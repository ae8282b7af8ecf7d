#pragma once

#include <string>

#include "engine/scene/component.h"

namespace gb::ads {

/// Spelled as they go out in the events.
enum class AdType { interstitial, rewarded, banner };

/// Writes the ads' analytics events. Banners produce none.
class AnalyticsTracker final : public Component {
 public:
  void TrackDisplay(AdType adType, const std::string& placement);
  void TrackFill(AdType adType);
  /// Counts the failure only if a probe shows that the device is online.
  void TrackAdFail(AdType adType, std::string placement);
  /// Once for the device, unless it is a tablet.
  void TrackNoTablet();
};

}  // namespace gb::ads
