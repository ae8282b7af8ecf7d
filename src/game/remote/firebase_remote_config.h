#pragma once

#include <string>
#include <string_view>

#include "base/event.h"

namespace gb {

/// The game's view of the framework's remote configuration, across restarts of the framework.
class FirebaseRemoteConfig {
 public:
  static inline Event<> FirebaseRemoteConfigFetchedSuccessfulEvent;
  static inline Event<> FirebaseRemoteConfigFetchedFailEvent;

  FirebaseRemoteConfig() = delete;

  /// Raises the two events for as long as `owner` lives; the first at once if the values are here.
  static void RelayEvents(const Trackable& owner);

  static bool FirebaseConfigReady();
  /// Empty for a missing key, and until the values have arrived.
  static std::string GetValueForKey(std::string_view key);
};

}  // namespace gb
