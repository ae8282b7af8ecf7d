#include "crosspromo/tracked_ad.h"

#include "crosspromo/cross_promo_service.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::CrossPromo {

void TrackedAd::Click() {
  CrossPromoService* service = CrossPromoService::Running();
  if (!service) {
    Log::ErrorFormat("[CP] Exception during click.\n{0}", "The service is not running.");
    return;
  }
  service->ExecuteClickAsync(adUnit_, info_, [self = shared_from_this()](bool handled) {
    self->info_.alreadyClicked = handled;
    self->Clicked.Raise();
  });
}

void TrackedAd::Impress() {
  CrossPromoService* service = CrossPromoService::Running();
  if (!std::exchange(impressionTracked_, true) && service) {
    // Icons move their queue on when they are handed out, since several are shown at once.
    service->ExecuteImpression(adUnit_, info_, adUnit_ != AdUnit::InteractiveIcon);
  }
}

}  // namespace gb::Vorlen::CrossPromo
