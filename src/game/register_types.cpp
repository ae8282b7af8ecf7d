/*
 * Registers the localization service's type with the framework's reflection, the one type
 * registered here.
 */
#include "game/register_types.h"

#include "framework/types/reflection_utility.h"
#include "game/localization/duskmarch_localization_service.h"

namespace gb {

void RegisterGameTypes() {
  Vorlen::ReflectionUtility::Register<DuskmarchLocalizationService>();
}

}  // namespace gb
