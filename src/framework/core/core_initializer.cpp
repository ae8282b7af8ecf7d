/*
 * Takes the planned services through one start and one stop, as coroutines begun on behalf of the
 * initializer. A start first stops what an earlier one left, then loads the configuration, sets up
 * the remote handler, plans the services, creates them and starts them one by one in plan order; a
 * stop walks the same records backwards. A start that fails under a patched configuration may be
 * tried once more with the packaged one. `records_` owns the services and keeps their progress,
 * while `instances_` is the list handed out, and `generation` has to move with that list.
 */
#include "framework/core/core_initializer.h"

#include <algorithm>

#include "base/diagnostics.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "framework/config/config_tools.h"
#include "framework/core/core.h"
#include "framework/core/exceptions.h"
#include "framework/logging/log.h"
#include "framework/logging/logger_configurator.h"
#include "framework/platform_services/plugins/plugins_service.h"
#include "framework/types/reflection_utility.h"

namespace gb::Vorlen {
namespace {

// Shared by all initializers and only ever raised, so one comparison tells whether a remembered
// list of services is out of date.
uint64_t generation = 1;

/// A service may use, until its end, those that started before it.
void DestroyLastFirst(std::vector<std::shared_ptr<Trackable>> objects) {
  // A vector does not promise the order in which it destroys its elements, hence the single pops:
  // of A, B, C, started in that order, C is released first.
  while (!objects.empty()) {
    objects.pop_back();
  }
}

void ReportChangedConfigFile() {
  IPluginsService* plugins = Core::Plugins();
  if (!ConfigTools::IsConfigFileUnchanged() && plugins && plugins->Tracking()) {
    plugins->Tracking()->LogEvent("core_config_hash_mismatch");
  }
}

}  // namespace

CoreInitializer::~CoreInitializer() {
  // Nothing is stopped here. Services still held are added behind those already retired, so that
  // one backward pass releases them all.
  EndLifetime();
  RetireInstances();
  DestroyLastFirst(std::move(retired_));
}

uint64_t CoreInitializer::Generation() {
  return generation;
}

Config& CoreInitializer::InitializeLocalConfig() {
  // Later calls return the same object until a stop or the fallback to the packaged configuration
  // clears the pointer. A call made before `Initialize` therefore settles which object the start
  // uses.
  if (!config_) {
    config_ = &ConfigTools::LoadConfig();
    LoggerConfiguratorOutputLoader::Load(*config_);
  }
  return *config_;
}

void CoreInitializer::Initialize(std::function<void(bool)> callback) {
  state_ = State::Initializing;
  StartRoutine(this, RunStart(std::move(callback)));
}

Task<> CoreInitializer::RunStart(std::function<void(bool)> callback) {
  bool success = co_await TryStart();
  // `KeepsPatch` loads and judges the packaged configuration, so it is asked only after a failure
  // with a patch in force.
  if (!success && ConfigTools::IsConfigPatched() && KeepsPatch()) {
    Log::Warning(
        "Core initialization failed with a patched configuration, which is kept: the packaged "
        "one would not do.");
  } else if (!success && ConfigTools::IsConfigPatched()) {
    // The patch may be the cause, and its withdrawal could only be fetched after a sound start.
    // The packaged values are also what the counter-patch of the next patch must be made of.
    Log::Warning(
        "Core initialization failed with a patched configuration. Starting again with "
        "the packaged one.");
    // The services stop while their configuration is still in place. `config_` must then be null,
    // or `InitializeLocalConfig` would hand the old object to the second attempt.
    co_await StopEverything();
    config_ = nullptr;
    facade_.reset();
    ConfigTools::ReloadConfigWithoutPatch();
    success = co_await TryStart();
  }
  Log::InfoFormat("'{0}' initialization finished with {1}.", "Core",
                  success ? "success" : "failure");
  // Set before the callback, which may already ask for the state or begin a stop. After a failure
  // `Deinitialize` refuses, and what did start runs on until the next start.
  state_ = success ? State::Initialized : State::NotStarted;
  callback(success);
}

// The packaged configuration is no way back into a save that only the patch reads.
bool CoreInitializer::KeepsPatch() {
  // The patch stays only if the packaged configuration is judged bad and the current one good. If
  // both are bad, the packaged one still gets its try.
  const auto packaged = ConfigTools::LoadPackagedConfig();
  const Result<> packagedJudged = ConfigTools::Assess(*packaged);
  if (packagedJudged || !ConfigTools::Assess(ConfigTools::LoadConfig())) {
    return false;
  }
  Log::ErrorFormat("The packaged configuration would not do: {0}.",
                   packagedJudged.GetError().message);
  return true;
}

Task<bool> CoreInitializer::TryStart() {
  // Turns errors from loading, planning or creating into a plain false, so that `RunStart` can go
  // on to its fallback.
  try {
    co_return co_await Start();
  } catch (const std::exception& error) {
    Log::ErrorFormat("Exception while generating config:\n{0}", error.what());
  }
  co_return false;
}

Task<bool> CoreInitializer::Start() {
  // A failed start leaves running whatever it had started.
  co_await StopEverything();

  Config& config = InitializeLocalConfig();
  facade_ = config.GetConfigNode<ServicesFacadeConfigNode>(ServicesFacadeConfigNode::kConfigKey);
  // A handler that is waited for has called back before the plan reads the configuration.
  co_await StartRemoteConfigHandler();

  // Must come before `CreateInstances`, whose `Throw` either ends the start or merely logs,
  // depending on this switch.
  Exceptions::Initialize(config.GetPropertyTree(DiagnosticsConfig::kConfigKey).get());
  const auto plan = PlanServices(config);
  if (!plan) {
    co_return false;
  }
  // All instances exist before the first one starts, so a starting service can find later ones in
  // `Services`, not yet initialized.
  CreateInstances(*plan);
  const bool success = co_await StartServices();
  // Comes after the services because the report goes through one of them; a failed start may
  // report too.
  if (!WaitsForRemoteConfig()) {
    ReportChangedConfigFile();
  }
  co_return success;
}

Task<> CoreInitializer::StartRemoteConfigHandler() {
  handler_ =
      ReflectionUtility::CreateInstance<IRemoteConfigHandler>(facade_->remoteConfigHandlerTypeName);
  if (WaitsForRemoteConfig()) {
    Completion downloaded;
    handler_->Initialize(downloaded.Callback());
    co_await downloaded;
  } else if (handler_) {
    handler_->Initialize(nullptr);
  }
}

bool CoreInitializer::WaitsForRemoteConfig() const {
  return handler_ && handler_->IsAwaitable() && facade_->waitForRemoteConfig;
}

void CoreInitializer::CreateInstances(const std::vector<PlannedService>& plan) {
  for (const PlannedService& service : plan) {
    // The record is added before the checks. A wrong type or a failed creation leaves it without
    // an instance, and `StartServices` then treats it as a service that failed to start.
    Record& record = records_.emplace_back(Record{service});
    if (!service.serviceType->InheritsOrImplements(*service.identifyingType)) {
      Exceptions::Throw(std::invalid_argument(
          fmt::format("'{0}' is not an implementation of '{1}'. Invalid 'Services Facade Config'.",
                      service.serviceType->fullName, service.identifyingType->fullName)));
      continue;
    }
    record.instance = ReflectionUtility::CreateInstance<ICoreService>(service.serviceType);
    if (record.instance) {
      instances_.push_back(record.instance.get());
      ++generation;
    }
  }
}

Task<bool> CoreInitializer::StartServices() {
  // Each service has to report before the next one begins, which is what makes the plan's order
  // count. The references held across the waits need `records_` to stay unchanged meanwhile.
  for (Record& record : records_) {
    try {
      record.isStarted = co_await StartService(record);
    } catch (const std::exception& error) {
      // A service that throws has failed to start, and its policy decides as for any failure.
      Log::ErrorFormat("Exception while generating config:\n{0}", error.what());
    }
    const std::string& name = record.plan.serviceType->fullName;
    Log::InfoFormat("Initialize service of type '{0}'", name);
    // A tolerated failure lets the loop go on. Any other ends it: if the third of five fails, the
    // last two are never started, and the first two keep running.
    if (!record.isStarted && !IsFailureTolerated(record.plan)) {
      Log::ErrorFormat("Core initialization failed. Service that failed to initialize is '{0}'",
                       name);
      co_return false;
    }
  }
  co_return true;
}

Task<bool> CoreInitializer::StartService(Record& record) {
  if (!record.instance) {
    co_return false;
  }
  const std::string_view name = record.plan.identifyingType->ShortName();
  // `ICoreService` is a virtual base, so a static cast down from it would not compile.
  auto* asynchronous = dynamic_cast<IAsyncCoreService*>(record.instance.get());
  if (!asynchronous) {
    Log::InfoFormat("Will initialize service synchronously: {0}", name);
    record.instance->Start();
    co_return record.instance->IsInitialized();
  }

  Log::InfoFormat("Will initialize service asynchronously: {0}", name);
  Completion<bool> started;
  // Both subscriptions are made before `Start`, because a service may report from inside that
  // call. The scope ends them when this coroutine finishes.
  const LifetimeScope waiting;
  asynchronous->InitializationSucceeded.Subscribe(waiting, std::bind(started.Callback(), true));
  asynchronous->InitializationFailed.Subscribe(waiting, std::bind(started.Callback(), false));
  asynchronous->Start();
  co_return co_await started;
}

bool CoreInitializer::IsFailureTolerated(const PlannedService& service) const {
  // The configuration can excuse even an essential service, by listing the full name of its class
  // rather than of its interface.
  return !service.IsEssential() || std::ranges::count(facade_->ignoredInitializationFailureTypes,
                                                      service.serviceType->fullName) > 0;
}

void CoreInitializer::Deinitialize(Action callback) {
  // In any other state the callback comes at once with nothing stopped, so it is no proof that a
  // stop took place.
  if (state_ == State::Initialized) {
    state_ = State::Deinitializing;
    Log::InfoFormat("Deinitializing Core class of type '{0}'", "Vorlen.Core");
    StartRoutine(this, RunStop(std::move(callback)));
    return;
  }
  Log::Warning(IsDeinitializing() ? "Core is being deinitialized. Cannot start another "
                                    "deinitialization process until current one is finished."
                                  : "Cannot start deinitialization process until Core is "
                                    "initialized.");
  callback();
}

Task<> CoreInitializer::RunStop(Action callback) {
  co_await StopEverything();
  // No start succeeds without loading a configuration, so the pointer is set here. Leaving null
  // behind makes the next start load again.
  std::exchange(config_, nullptr)->ClearWeakReferences();
  facade_.reset();
  state_ = State::NotStarted;
  callback();
}

Task<> CoreInitializer::StopEverything() {
  // Backwards, so that a service stops before those it depends on. An exception is logged and the
  // remaining services still get their stop.
  for (auto record = records_.rbegin(); record != records_.rend(); ++record) {
    try {
      co_await StopService(*record);
    } catch (const std::exception& error) {
      Log::ErrorFormat("Exception while deinitializing '{0}':\n{1}",
                       record->plan.serviceType->fullName, error.what());
    }
  }
  // The handler was started before the services, so it is stopped after them.
  if (handler_) {
    Completion stopped;
    handler_->Deinitialize(stopped.Callback());
    co_await stopped;
  }
  RetireInstances();
  if (!retired_.empty()) {
    // The list is taken when the task runs: if two stops have posted by then, the first task
    // empties it and the second finds nothing.
    World::Current().Post(this, [this] { DestroyLastFirst(std::exchange(retired_, {})); });
  }
}

Task<> CoreInitializer::StopService(Record& record) {
  // Also covers records without an instance, which are never marked as started.
  if (!record.isStarted) {
    co_return;
  }
  Log::InfoFormat("Deinitialize service of type '{0}'", record.plan.serviceType->fullName);
  auto* asynchronous = dynamic_cast<IAsyncCoreService*>(record.instance.get());
  if (!asynchronous) {
    record.instance->Stop();
    co_return;
  }
  Completion stopped;
  const Connection waiting = asynchronous->Deinitialized.Connect(stopped.Callback());
  asynchronous->Stop();
  co_await stopped;
}

void CoreInitializer::RetireInstances() {
  // The handler goes in ahead of the services, and so is released after them.
  if (handler_) {
    retired_.push_back(std::move(handler_));
  }
  for (Record& record : records_) {
    retired_.push_back(std::move(record.instance));
  }
  records_.clear();
  instances_.clear();
  ++generation;
}

}  // namespace gb::Vorlen
