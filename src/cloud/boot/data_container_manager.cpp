/*
 * Polls the data service from the boot scene until the default cloud container is initialized, and
 * then loads the game scene. A retry runs beside the wait and starts a failed container again.
 * Both look at the service through SettledDataService, so neither acts on one that a reload is
 * about to replace.
 */
#include "cloud/boot/data_container_manager.h"

#include "cloud/boot/reload_manager.h"
#include "data/data_service_interface.h"
#include "engine/scene/world.h"
#include "framework/core/core.h"

namespace gb {
namespace {

using Vorlen::Core;
using Vorlen::Data::IDataService;

constexpr double kLoadDelaySeconds = 0.3;

/// Null while there is none, and while the one there is about to be replaced.
IDataService* SettledDataService() {
  IDataService* data = Core::Data();
  return data != nullptr && data->IsInitialized() && !ReloadManager::IsReloading() ? data : nullptr;
}

bool IsProgressReady() {
  const IDataService* data = SettledDataService();
  return data != nullptr && data->IsContainerInitialized(data->DefaultCloudContainerKey());
}

}  // namespace

void DataContainerManager::RetryCloudContainer() {
  IDataService* data = SettledDataService();
  if (data == nullptr) {
    return;
  }
  const std::string key = data->DefaultCloudContainerKey();
  if (data->IsDataFormatCorrect(key) && !data->IsContainerInitialized(key) &&
      !data->IsContainerInitializing(key)) {
    data->InitializeDataContainer(key);
  }
}

Task<> DataContainerManager::AwaitProgress() {
  CallEvery("retry", kRetrySeconds, kRetrySeconds, RetryCloudContainer);
  // The state is tested again after the pause, because a reload can begin within those 0.3
  // seconds; the wait then starts over instead of loading the game scene.
  do {
    co_await Until(IsProgressReady);
    co_await Seconds(kLoadDelaySeconds);
  } while (!IsProgressReady());
  World::Current().LoadScene(gameScene_);
}

}  // namespace gb
