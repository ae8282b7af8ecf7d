#pragma once

#include <memory>

#include "crosspromo/cross_promo_service.h"

namespace gb::ads {

/// A new ad of that unit. Null if none is ready, or there is no cross-promotion at all.
inline std::shared_ptr<Vorlen::CrossPromo::IAd> GetCrossPromoAd(Vorlen::CrossPromo::AdUnit unit) {
  auto* service = Vorlen::CrossPromo::CrossPromoService::Running();
  return service ? service->GetAd(unit) : nullptr;
}

}  // namespace gb::ads
