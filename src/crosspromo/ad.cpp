#include "crosspromo/ad.h"

#include <array>
#include <random>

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

std::string NewAdIdentifier() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::random_device source;
  std::string identifier = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  for (char& character : identifier) {
    if (character == 'x') {
      character = kDigits[source() % kDigits.size()];
    }
  }
  return identifier;
}

}  // namespace gb::Vorlen::CrossPromo
