#include "crosspromo/ad.h"

#include <array>

#include "framework/core/exceptions.h"

namespace gb::Vorlen::CrossPromo {

const char* ToString(AdUnit adUnit) {
  constexpr std::array kNames = {"EmbeddedSquare", "Banner",    "Interstitial",
                                 "Rewarded",       "MoreGames", "InteractiveIcon"};
  return kNames.at(static_cast<size_t>(adUnit));
}

bool IAd::CanBeUsed(bool isDestroyed) {
  if (isDestroyed) {
    Exceptions::Throw(std::logic_error(
        "This ad is disposed and should no longer be used. Request new ad through the service."));
  }
  return !isDestroyed;
}

}  // namespace gb::Vorlen::CrossPromo
