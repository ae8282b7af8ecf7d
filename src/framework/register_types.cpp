#include "framework/register_types.h"

#include "framework/logging/logger_configurator.h"
#include "framework/property/property_tree.h"
#include "framework/types/reflection_utility.h"
#include "framework/utility/component_host_service.h"

namespace gb::Vorlen {

void RegisterCoreTypes() {
  // Before the tree, whose text properties have the same stored name as the nullable ones.
  ReflectionUtility::Register<SmartProperty<bool>, SmartProperty<int32_t>, SmartProperty<int64_t>,
                              SmartProperty<float>, SmartProperty<NullableString>>();
  ReflectionUtility::Register<PropertyTree>();
  ReflectionUtility::Register<EngineOutput, ConsoleOutput, LoggerConfiguratorConfigNode>();
  ReflectionUtility::Register<LoggerConfiguratorService, ComponentHostService>();
}

void RegisterTypes() {
  RegisterCoreTypes();
}

}  // namespace gb::Vorlen
