#pragma once

#include <functional>
#include <string_view>

#include "ads_sdk/daroz.h"
#include "base/text.h"
#include "framework/core/core.h"
#include "framework/platform_services/firebase/firebase_services.h"

namespace gb::ads {

inline Vorlen::Firebase::IFirebaseRemoteConfigService* RemoteConfigService() {
  return Vorlen::Core::GetService<Vorlen::Firebase::IFirebaseRemoteConfigService>();
}

/// Whether the remote value is "TRUE" in any letter case. Most switches want exactly "TRUE"
/// instead.
inline bool IsRemoteFlagSet(std::string_view key) {
  return EqualsIgnoreCase(DAROZ::GetRemoteParameter(key), "TRUE");
}

/// Calls now if the remote configuration is loaded, and again after every later load. Restarts of
/// the framework do not end this.
inline void FollowRemoteConfig(const Lifetime& owner, const Action& read) {
  auto* remote = RemoteConfigService();
  if (!remote) {
    Vorlen::Core::InitializationSucceeded.SubscribeOnce(
        owner, [owner, read] { FollowRemoteConfig(owner, read); });
    return;
  }
  if (remote->IsRemoteConfigLoaded()) {
    read();
  }
  remote->RemoteConfigLoadingSucceeded().Subscribe(owner, [read](const auto&) { read(); });
}

}  // namespace gb::ads
