/*
 * Connects services to the engine's frame loop through a component on a persistent node.
 * `Initialize` creates that node and subscribes to the world's events; from then on
 * `HostComponent` relays engine callbacks as service events. Delays are routines too: both
 * `InvokeAfter` forms wrap a `Timer` and go through `StartFrameRoutine`, which records what it
 * starts so that `Deinitialize` can stop it.
 */
#include "framework/utility/component_host_service.h"

#include "base/clock.h"
#include "base/diagnostics.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/logging/log.h"
#include "framework/logging/logger_configurator.h"
#include "framework/utility/thread_utility.h"

namespace gb::Vorlen {
namespace {

constexpr const char* kServiceTypeName = "Vorlen.Engine.ComponentHostService";

/// Relays what the engine tells a component.
class HostComponent final : public Component {
 public:
  explicit HostComponent(IComponentHostService& service) : service_(service) {}

 private:
  void OnUpdate() override {
    RunLogged([this] { Relay(&IComponentHostService::Update); });
    ThreadUtility::InvokeAwaitingCallbacks();
  }
  void OnLateUpdate() override { Relay(&IComponentHostService::LateUpdate); }
  void OnPause(bool paused) override { Relay(&IComponentHostService::ApplicationPause, paused); }
  void OnFocus(bool focused) override { Relay(&IComponentHostService::ApplicationFocus, focused); }
  void OnQuit() override { Relay(&IComponentHostService::ApplicationQuit); }
  void OnDisable() override { Relay(&IComponentHostService::Disable); }

  template <class... Args>
  void Relay(Event<Args...> IComponentHostService::*event, Args... args) {
    // The handle is tested on each relay, so an event is dropped if the service is gone.
    if (IComponentHostService* service = service_) {
      (service->*event).Raise(args...);
    }
  }

  Handle<IComponentHostService> service_;
};

Task<> Timer(float time, float (*frameTime)()) {
  float progress = 0;
  do {
    // Time is added before the wait, which counts the current frame. With `time` 1 and frames of
    // 0.4, progress goes 0.4, 0.8, 1.2, and the timer ends after three waits. A `time` of zero or
    // less adds 1 and ends after one wait.
    progress += time > 0 ? frameTime() / time : 1;
    co_await NextFrame();
  } while (progress < 1);
}

// Both parameters are taken by value, since the coroutine must own them across its suspensions,
// after the caller has returned.
Task<> HostFrameRoutine(Task<> routine, Action callback) {
  co_await routine;
  CallIfSet(callback);
}

}  // namespace

void IComponentHostService::Describe(TypeBuilder<IComponentHostService>& type) {
  type.Name("Vorlen.Engine.IComponentHostService").Bases<ICoreService>();
  type.ServiceTypeKey("servicesFacade/servicesConfig/componentHostServiceType", kServiceTypeName);
  type.FailCoreInitializationOnServiceInitializationFail();
}

void ComponentHostService::Describe(TypeBuilder<ComponentHostService>& type) {
  type.Name(kServiceTypeName).Bases<IComponentHostService>();
  // The empty list still counts as a declaration, so no service has to exist for this one.
  type.RequiredServices<>().InitializeAfterServices<ILoggerConfiguratorService>();
}

ComponentHostService::ComponentHostService() {
  ThreadUtility::InvokeAwaitingCallbacks();
}

ComponentHostService::~ComponentHostService() {
  // Also fine after an earlier `Deinitialize`, which leaves no host and no routines behind.
  Deinitialize();
}

void ComponentHostService::Initialize() {
  World& world = World::Current();
  host_ = world.PersistentRoot().AddChild("ComponentHost");
  host_->Add<HostComponent>(*this);
  for (Event<>* ending : {&world.FrameEnded, &world.Suspended}) {
    // Inside the lambda, `FrameEnded` is this service's event, not the world's. The lambda holds
    // `this`, so `worldEvents_` must end the subscription before the service goes away.
    ending->Subscribe(worldEvents_, [this] { FrameEnded.Raise(); });
  }
}

void ComponentHostService::Deinitialize() {
  worldEvents_.Reset();
  // The list is emptied before the loop, so code that runs while a routine stops cannot disturb
  // the iteration.
  for (Routine& routine : std::exchange(routines_, {})) {
    routine.Stop();
  }
  // `host_` is null before the node is destroyed, so a `StartFrameRoutine` call made meanwhile
  // returns an empty routine.
  if (Node* host = std::exchange(host_, nullptr)) {
    host->Destroy();
  }
}

Routine ComponentHostService::InvokeAfter(Lifetime owner, Action callback, float time) {
  // Passes the clock function rather than its value, because `Timer` reads it anew each frame.
  return StartFrameRoutine(std::move(owner), Timer(time, Clock::DeltaTime), std::move(callback));
}

Routine ComponentHostService::InvokeAfterRealtime(Lifetime owner, Action callback, float time) {
  return StartFrameRoutine(std::move(owner), Timer(time, Clock::RealDeltaTime),
                           std::move(callback));
}

void ComponentHostService::CancelInvokeAfter(Routine call) {
  if (!call.IsRunning()) {
    Log::Warning("Could not find delegate. Impossible to cancel invokation.");
  }
  call.Stop();
}

Routine ComponentHostService::StartFrameRoutine(Lifetime owner, Task<> routine, Action callback) {
  if (!host_) {
    return {};
  }
  const Routine started =
      StartRoutine(std::move(owner), HostFrameRoutine(std::move(routine), std::move(callback)));
  // Finished routines are dropped at each start, which keeps the list from growing with every
  // call. One that ends within its first step is still added, and goes at the next start.
  std::erase_if(routines_, [](const Routine& each) { return !each.IsRunning(); });
  routines_.push_back(started);
  return started;
}

}  // namespace gb::Vorlen
