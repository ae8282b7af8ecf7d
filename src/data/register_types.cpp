#include "data/register_types.h"

#include "data/configuration/storage_compatibility.h"
#include "data/containers/container_formatters.h"
#include "data/data_service.h"
#include "data/providers/device_prefs_data_provider.h"
#include "data/saving/timed_batchers.h"
#include "framework/config/config_tools.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen::Data {

void RegisterTypes() {
  ReflectionUtility::Register<DataService, DataConfigNode, PropertyData, PropertyDataMap>();
  ReflectionUtility::Register<DevicePrefsDataProvider, DictionaryContainerFormatter,
                              StringContainerToDictionaryProviderFormatter>();
  ReflectionUtility::Register<TaskSaveRequestBatcher, FrameRoutineSaveRequestBatcher>();
  // No configuration replaces the one in force if it would not read what is stored.
  ConfigTools::SetJudge([](Config& config) { return FindUnreadStorage(config); });
}

}  // namespace gb::Vorlen::Data
