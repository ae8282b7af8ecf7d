/*
 * Hands the cross-promotion types to the reflection utility in three calls: the service with its
 * waterfall sources, the click targets, and the impression targets. A further source or target is
 * registered by adding its type to the list of the matching call.
 */
#include "crosspromo/register_types.h"

#include "crosspromo/cross_promo_service.h"
#include "crosspromo/ploxa/ploxa_impression_target.h"
#include "crosspromo/ploxa/ploxa_waterfall_source.h"
#include "crosspromo/sources/cross_promo_waterfall_source.h"
#include "crosspromo/targets/click_targets.h"
#include "crosspromo/targets/default_impression_target.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen::CrossPromo {

void RegisterTypes() {
  ReflectionUtility::Register<CrossPromoService, WaterfallSource::CrossPromoWaterfallSource,
                              Ploxa::PloxaWaterfallSource>();
  ReflectionUtility::Register<ClickTargetUsingV3Waterfall, RedirectAndOpenStoreClickTarget,
                              DefaultClickTarget>();
  ReflectionUtility::Register<DefaultImpressionTarget, Ploxa::PloxaImpressionTarget>();
}

}  // namespace gb::Vorlen::CrossPromo
