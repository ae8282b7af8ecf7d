#include "framework/core/core.h"

#include "base/diagnostics.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/config/config_tools.h"
#include "framework/core/core_initializer.h"
#include "framework/core/exceptions.h"
#include "framework/logging/logger_configurator.h"
#include "framework/utility/thread_utility.h"

namespace gb::Vorlen {
namespace {

std::unique_ptr<CoreInitializer> initializer;
Handle<Node> scene;
bool isDeinitializing = false;
bool isShuttingDown = false;

CoreInitializer& Initializer() {
  if (!initializer) {
    initializer = std::make_unique<CoreInitializer>();
  }
  return *initializer;
}

void StopServices(Action callback) {
  isDeinitializing = true;
  Initializer().Deinitialize([callback = std::move(callback)] {
    isDeinitializing = Initializer().IsDeinitializing();
    isShuttingDown = isShuttingDown && isDeinitializing;
    Core::Deinitialized.Raise();
    CallIfSet(callback);
  });
}

}  // namespace

void Core::Launch() {
  ThreadUtility::SetMainThreadId();
  const auto facade =
      Config().GetConfigNode<ServicesFacadeConfigNode>(ServicesFacadeConfigNode::kConfigKey);
  if (facade->initializeCoreAutomatically) {
    Initialize();
  }
}

void Core::Initialize(std::function<void(bool)> callback) {
  if (IsInitialized() || IsInitializing()) {
    return;
  }
  WillInitialize.Raise();
  Initializer().Initialize([callback = std::move(callback)](bool success) {
    RunLogged([success] { (success ? InitializationSucceeded : InitializationFailed).Raise(); });
    CallIfSet(callback, success);
  });
}

void Core::Deinitialize(Action callback) {
  WillDeinitialize.Raise();
  if (Node* node = std::exchange(scene, nullptr)) {
    node->Destroy();
  }
  StopServices(std::move(callback));
}

void Core::ShutDown(Action callback) {
  isShuttingDown = true;
  WillDeinitialize.Raise();
  StopServices(std::move(callback));
}

void Core::Terminate() {
  initializer.reset();
  isDeinitializing = false;
  isShuttingDown = false;
  ThreadUtility::ClearAwaitingCallbacks();
  Exceptions::Deinitialize();
  LoggerConfiguratorOutputLoader::Unload();
  ConfigTools::ResetConfigCache();
}

bool Core::IsInitialized() {
  return initializer && initializer->IsInitialized();
}

bool Core::IsInitializing() {
  return initializer && initializer->IsInitializing();
}

bool Core::IsDeinitializing() {
  return isDeinitializing;
}

bool Core::IsShuttingDown() {
  return isShuttingDown;
}

Config& Core::Config() {
  return Initializer().InitializeLocalConfig();
}

IRemoteConfigHandler* Core::RemoteConfigHandler() {
  return initializer ? initializer->RemoteConfigHandler() : nullptr;
}

Node& Core::Scene() {
  if (!scene) {
    scene = World::Current().PersistentRoot().AddChild("Core");
  }
  return *scene;
}

std::span<ICoreService* const> Core::Services() {
  return initializer ? initializer->Services() : std::span<ICoreService* const>();
}

uint64_t Core::Generation() {
  return CoreInitializer::Generation();
}

}  // namespace gb::Vorlen
