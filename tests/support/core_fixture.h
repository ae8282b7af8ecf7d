#pragma once

#include <string>
#include <string_view>

#include "base/files.h"
#include "framework/core/core.h"
#include "framework/register_types.h"
#include "framework/serialization/json.h"
#include "framework/types/reflection_utility.h"
#include "support/device_fixture.h"

namespace gb {

/// Adds the framework to a fixture that has a device and a world. It begins with the core types
/// registered; every service that a test registers besides is started by `StartCore`.
template <class Fixture>
class WithCore : public Fixture {
 protected:
  WithCore() {
    Vorlen::ReflectionUtility::Clear();
    Vorlen::RegisterCoreTypes();
  }
  ~WithCore() override { Vorlen::Core::Terminate(); }

  /// One node of the shipped configuration, as a document that holds nothing else.
  static std::string ShippedNode(std::string_view key) {
    const auto shipped = Parse(*ReadFile(AssetPath("resources/Core/config.json")));
    Vorlen::PropertyTree document;
    document.AddPropertyTree(key, shipped->GetPropertyTree(key));
    return Vorlen::Json::GetJsonFromPropertyTree(document);
  }

  /// Packages the documents, each merged over the one before, as the configuration. Unless they
  /// say otherwise, exceptions are thrown and there is no remote configuration handler.
  template <class... Documents>
  void WriteConfig(const Documents&... documents) {
    const auto config = Parse(R"({"servicesFacade": {"remoteConfigHandlerTypeName": ""},
                                  "diagnostics": {"throwExceptions": true}})");
    (config->Update(*Parse(documents)), ...);
    this->device.WriteResource("Core/config.json", Vorlen::Json::GetJsonFromPropertyTree(*config));
  }

  /// Launches the framework as a new process would, from `WriteConfig(documents...)`, and steps
  /// until its start has ended. Tells whether that was a success.
  template <class... Documents>
  bool StartCore(const Documents&... documents) {
    WriteConfig(documents...);
    return RelaunchCore();
  }

  /// The same from the configuration that is packaged now. Running services are not stopped first.
  bool RelaunchCore() {
    Vorlen::Core::Terminate();
    Vorlen::Core::Launch();
    return AwaitStart();
  }

  /// Stops the services in order and starts new ones, within the same process.
  bool RestartCore() {
    Vorlen::Core::Deinitialize([] { Vorlen::Core::Initialize(); });
    return AwaitStart();
  }

 private:
  static std::shared_ptr<Vorlen::PropertyTree> Parse(std::string_view json) {
    return Vorlen::Json::GetPropertyTreeFromJson(json);
  }

  bool AwaitStart() {
    using Vorlen::Core;
    return this->RunUntil([] { return !Core::IsInitializing() && !Core::IsDeinitializing(); }) &&
           Core::IsInitialized();
  }
};

using CoreTest = WithCore<DeviceTest>;

}  // namespace gb
