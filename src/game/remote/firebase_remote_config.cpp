/*
 * Passes the framework's remote configuration on to the game as two static events and two lookups.
 * Both lookups ask for the service anew at each call and keep no pointer to it, so a restart of
 * the framework leaves nothing stale here. While there is no service, they answer false and the
 * empty text.
 */
#include "game/remote/firebase_remote_config.h"

#include "framework/core/core.h"
#include "framework/platform_services/firebase/firebase_services.h"

namespace gb {
namespace {

using Vorlen::Core;
using Service = Vorlen::Firebase::IFirebaseRemoteConfigService;

/// Null while the framework starts or restarts.
Service* RunningService() {
  return Core::IsInitialized() ? Core::GetService<Service>() : nullptr;
}

void Attach(const Trackable& owner) {
  Service* service = RunningService();
  if (!service) {
    return;
  }
  // The service's events outlast a restart, and must not be heard twice after one.
  service->RemoteConfigLoadingSucceeded().Unsubscribe(owner);
  service->RemoteConfigLoadingFailed().Unsubscribe(owner);
  service->RemoteConfigLoadingSucceeded().Subscribe(owner, [](const auto&) {
    FirebaseRemoteConfig::FirebaseRemoteConfigFetchedSuccessfulEvent.Raise();
  });
  service->RemoteConfigLoadingFailed().Subscribe(
      owner, [] { FirebaseRemoteConfig::FirebaseRemoteConfigFetchedFailEvent.Raise(); });
  // Values that loaded before the subscription raise no new event, so success is announced here.
  // Listeners can therefore hear it again after a restart.
  if (service->IsRemoteConfigLoaded()) {
    FirebaseRemoteConfig::FirebaseRemoteConfigFetchedSuccessfulEvent.Raise();
  }
}

}  // namespace

void FirebaseRemoteConfig::RelayEvents(const Trackable& owner) {
  Core::InitializationSucceeded.Subscribe(owner, [&owner] { Attach(owner); });
  // Covers a framework that already runs; otherwise this returns at once and the subscription
  // above attaches later.
  Attach(owner);
}

bool FirebaseRemoteConfig::FirebaseConfigReady() {
  const Service* service = RunningService();
  return service && service->IsRemoteConfigLoaded();
}

std::string FirebaseRemoteConfig::GetValueForKey(std::string_view key) {
  const Service* service = RunningService();
  const std::string* value = service ? service->RemoteConfig().Find(key) : nullptr;
  return value ? *value : std::string();
}

}  // namespace gb
