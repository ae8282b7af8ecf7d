/*
 * Defines a service that, when started, reads one flag from its configuration node and brings up
 * the stage if the flag is set. It keeps no state, so its stop has nothing to undo.
 */
#pragma once

#include "engine/ui/stage.h"
#include "framework/core/core.h"
#include "framework/logging/logger_configurator.h"

namespace gb::Vorlen {

struct InputConfig final : ConfigNode {
  static constexpr const char* kConfigKey = "inputConfig";

  bool createEventSystem = false;

  std::string Key() const override { return kConfigKey; }

  static void Describe(TypeBuilder<InputConfig>& type) {
    type.Name("Vorlen.Input.InputConfig")
        .Field("createEventSystem", &InputConfig::createEventSystem);
  }
};

class IInputService : public virtual ICoreService {
 public:
  static void Describe(TypeBuilder<IInputService>& type) {
    type.Name("Vorlen.Input.IInputService").Bases<ICoreService>();
    // The configuration may name another class under this key; with no value or an empty one, the
    // second name is used.
    type.ServiceTypeKey("servicesFacade/servicesConfig/inputServiceType",
                        "Vorlen.Input.InputService");
    type.FailCoreInitializationOnServiceInitializationFail();
  }
};

/// Can bring up the routing of pointer events to the interface before any canvas asks for it.
class InputService final : public CoreService, public IInputService {
 public:
  static void Describe(TypeBuilder<InputService>& type) {
    type.Name("Vorlen.Input.InputService").Bases<IInputService>();
    // Declaring an order turns off the planner's default of waiting for all configurable services.
    // The logger configurator goes first if it is planned, but its absence is no error.
    type.RequiredServices<>().InitializeAfterServices<ILoggerConfiguratorService>();
  }

 private:
  void Initialize() override {
    if (Core::Config().GetConfigNode<InputConfig>(InputConfig::kConfigKey)->createEventSystem) {
      // Called for its effect alone; the result is not kept.
      ui::Stage::Current();
    }
  }
  void Deinitialize() override {}
};

}  // namespace gb::Vorlen
