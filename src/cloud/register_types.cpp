#include "cloud/register_types.h"

#include "cloud/account/aliases_manager.h"
#include "cloud/aliasing/facebook_aliasing_service.h"
#include "cloud/boot/session_manager.h"
#include "cloud/data_points/data_point_service.h"
#include "cloud/providers/cached_data_point_data_provider.h"
#include "framework/types/reflection_utility.h"

namespace gb {

using namespace Vorlen;

void RegisterDataPointTypes() {
  using namespace GameHost;
  using namespace DataPoints;
  ReflectionUtility::Register<GameHostClient, GameHostEngineWebRequest, GameHostCoreWebRequest>();
  ReflectionUtility::Register<DataPointService, DataPointDataProvider, CachedDataPointDataProvider,
                              FacebookDataPointAliasingService, SmartProperty<PendingClears>>();
}

void RegisterCloudTypes() {
  RegisterDataPointTypes();
  ReflectionUtility::Register<SessionManager, AliasesManager>();
}

}  // namespace gb
