#pragma once

#include "framework/core/core.h"
#include "framework/logging/logger_configurator.h"
#include "framework/platform_services/plugins/plugins_service.h"
#include "framework/property/semaphore.h"

namespace gb::Vorlen {

struct ActivityConfig final : ConfigNode {
  static constexpr const char* kConfigKey = "activityConfig";

  /// Where a state service would keep the busy state; this program has none.
  std::string activityStateKey;

  std::string Key() const override { return kConfigKey; }

  static void Describe(TypeBuilder<ActivityConfig>& type) {
    type.Name("Vorlen.ActivityConfig").Field("activityStateKey", &ActivityConfig::activityStateKey);
  }
};

class IActivityService : public virtual ICoreService {
 public:
  /// Locked while the application is busy and should take no touches.
  virtual Semaphore& Busy() = 0;

  static void Describe(TypeBuilder<IActivityService>& type) {
    type.Name("Vorlen.IActivityService").Bases<ICoreService>();
    type.ServiceTypeKey("servicesFacade/servicesConfig/activityModuleType",
                        "Vorlen.ActivityService");
    type.FailCoreInitializationOnServiceInitializationFail();
  }
};

/// Keeps the busy state, which the system plug-in raises and releases.
class ActivityService final : public AsyncCoreService, public IActivityService {
 public:
  Semaphore& Busy() override { return busy_; }

  static void Describe(TypeBuilder<ActivityService>& type) {
    type.Name("Vorlen.ActivityService").Bases<IActivityService>();
    type.RequiredServices<>().InitializeAfterServices<ILoggerConfiguratorService>();
  }

 private:
  void Initialize(std::function<void(bool)> callback) override {
    config_ = Core::Config().GetConfigNode<ActivityConfig>(ActivityConfig::kConfigKey);
    if (Plugins::ISystem* system = Core::Plugins() ? Core::Plugins()->System() : nullptr) {
      system->DisableAllTouches.Subscribe(listening_, [this] { busy_.Raise(); });
      system->EnableAllTouches.Subscribe(listening_, [this] { busy_.Release(); });
    }
    callback(true);
  }

  void Deinitialize(Action callback) override {
    listening_.Reset();
    callback();
  }

  std::shared_ptr<ActivityConfig> config_;
  Semaphore busy_;
  LifetimeScope listening_;
};

}  // namespace gb::Vorlen
