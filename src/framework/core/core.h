#pragma once

#include <span>

#include "framework/config/config.h"
#include "framework/core/core_service.h"

namespace gb {
class Node;
}

namespace gb::Vorlen {

namespace Assets {
class IAssetsService;
}
namespace Data {
class IDataService;
}
class IActivityService;
class IComponentHostService;
class IInputService;
class ILocalizationService;
class ILoggerConfiguratorService;
class IPluginsService;
class IRemoteConfigHandler;

/// The service registry. It creates every registered service, starts them one at a time in the
/// order of their dependencies, and stops them in reverse. Main thread only; it needs the device
/// and the world.
class Core {
 public:
  static inline Event<> WillInitialize;
  static inline Event<> InitializationSucceeded;
  static inline Event<> InitializationFailed;
  static inline Event<> WillDeinitialize;
  static inline Event<> Deinitialized;

  /// What the program does once its types are registered: records the main thread,
  /// loads the configuration, and starts the services unless the configuration says not to.
  static void Launch();

  /// Starts the services and tells whether all went well, perhaps before returning. While a start
  /// is running or complete it does nothing and never calls back.
  static void Initialize(std::function<void(bool)> callback = {});
  /// Stops the services and drops them, so that `Initialize` makes new ones. Always calls back.
  static void Deinitialize(Action callback = {});
  /// As `Deinitialize`, but leaves the nodes under `Scene` alone.
  static void ShutDown(Action callback = {});

  /// For the end of the process: destroys the services at once, last first and without stopping
  /// them, and forgets the configuration. `Launch` may follow, as in a new process.
  static void Terminate();

  static bool IsInitialized();
  static bool IsInitializing();
  static bool IsDeinitializing();
  static bool IsShuttingDown();

  /// The configuration, loaded on first use and kept across restarts with its patches.
  static Vorlen::Config& Config();
  /// The handler of the current start, or null.
  static IRemoteConfigHandler* RemoteConfigHandler();
  /// A node that survives scene loads and is destroyed by `Deinitialize`.
  static Node& Scene();

  /// The first service in start order that is a `T`, started or not; null if there is none. A
  /// restart replaces it, so ask again rather than keep the pointer outside another service.
  template <class T>
  static T* GetService() {
    static T* cached = nullptr;
    static uint64_t cachedFor = 0;
    if (cachedFor != Generation()) {
      cachedFor = Generation();
      cached = FindService<T>();
    }
    return cached;
  }

  // The configurable services. These are templates so that only a caller needs their headers.

  template <class T = Vorlen::Data::IDataService>
  static T* Data() {
    return GetService<T>();
  }
  template <class T = IComponentHostService>
  static T* ComponentHost() {
    return GetService<T>();
  }
  template <class T = IActivityService>
  static T* Activity() {
    return GetService<T>();
  }
  template <class T = IInputService>
  static T* Input() {
    return GetService<T>();
  }
  template <class T = Vorlen::Assets::IAssetsService>
  static T* Assets() {
    return GetService<T>();
  }
  template <class T = ILocalizationService>
  static T* Localization() {
    return GetService<T>();
  }
  template <class T = IPluginsService>
  static T* Plugins() {
    return GetService<T>();
  }
  template <class T = ILoggerConfiguratorService>
  static T* LoggerConfigurator() {
    return GetService<T>();
  }

  /// The services created so far, in start order.
  static std::span<ICoreService* const> Services();

 private:
  /// Changes whenever `Services` does.
  static uint64_t Generation();

  template <class T>
  static T* FindService() {
    for (ICoreService* service : Services()) {
      if (auto* match = dynamic_cast<T*>(service)) {
        return match;
      }
    }
    return nullptr;
  }
};

}  // namespace gb::Vorlen
