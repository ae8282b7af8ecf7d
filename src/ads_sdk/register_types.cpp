/*
 * Makes DAROZPluginsService known to the reflection utility, which gets nothing but its type.
 */
#include "ads_sdk/register_types.h"

#include "ads_sdk/plugins/daroz_plugins_service.h"
#include "framework/types/reflection_utility.h"

namespace gb::ads {

void RegisterTypes() {
  Vorlen::ReflectionUtility::Register<Vorlen::DAROZPlugins::DAROZPluginsService>();
}

}  // namespace gb::ads
