#include "data/register_types.h"

#include "data/containers/container_formatters.h"
#include "data/data_service.h"
#include "data/providers/device_prefs_data_provider.h"
#include "data/saving/timed_batchers.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen::Data {

void RegisterTypes() {
  ReflectionUtility::Register<DataService, DataConfigNode, PropertyData, PropertyDataMap>();
  ReflectionUtility::Register<DevicePrefsDataProvider, DictionaryContainerFormatter,
                              StringContainerToDictionaryProviderFormatter>();
  ReflectionUtility::Register<TaskSaveRequestBatcher, FrameRoutineSaveRequestBatcher>();
}

}  // namespace gb::Vorlen::Data
