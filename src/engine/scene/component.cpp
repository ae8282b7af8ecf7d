/*
 * Drives a component through its life by comparing what its flags and its node ask for with what
 * it has already been told. Changes of state go through `Synchronize`, the end through `Shutdown`;
 * timers are handed to the world's scheduler under the component and a name.
 */
#include "engine/scene/component.h"

#include "base/diagnostics.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace gb {

Component::Component() : node_(&Node::TakeNodeUnderConstruction()) {}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Synchronize();
}

void Component::Destroy() {
  World::Current().doomedComponents_.emplace_back(this);
}

void Component::CallAfter(std::string_view name, double delay, Action call) {
  // An interval of 0 makes the timer fire once.
  CallEvery(name, delay, 0, std::move(call));
}

void Component::CallEvery(std::string_view name, double delay, double interval, Action call) {
  World::Current().GetScheduler().AddTimer(this, name, delay, interval, std::move(call));
}

void Component::CancelCalls(std::string_view name) {
  World::Current().GetScheduler().CancelTimers(this, name);
}

void Component::CancelAllCalls() {
  World::Current().GetScheduler().CancelTimers(this);
}

bool Component::HasCall(std::string_view name) const {
  return World::Current().GetScheduler().HasTimer(this, name);
}

Routine Component::StartRoutine(Task<> task) {
  if (!node_->IsActiveInHierarchy()) {
    return {};
  }
  return gb::StartRoutine(routines_, std::move(task));
}

void Component::Synchronize() {
  // Until it is attached, as in its constructor, a component only stores its flags.
  if (!attached_ || destroyed_) {
    return;
  }
  if (!created_ && node_->IsActiveInHierarchy()) {
    // Flags change before the callbacks, so a callback that leads back here finds the new state
    // and is not called twice.
    created_ = true;
    World::Current().Enlist(*this);
    RunLogged([this] { OnCreate(); });
  }
  const bool shouldRun = enabled_ && node_->IsActiveInHierarchy();
  if (shouldRun == running_) {
    return;
  }
  running_ = shouldRun;
  if (running_ && !started_) {
    World::Current().unstarted_.emplace_back(this);
  }
  RunLogged([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::Shutdown() {
  // Being marked first keeps `OnDisable` and `OnDestroy` from reviving the component through
  // `Synchronize`.
  if (std::exchange(destroyed_, true)) {
    return;
  }
  if (std::exchange(running_, false)) {
    RunLogged([this] { OnDisable(); });
  }
  if (created_) {
    RunLogged([this] { OnDestroy(); });
  }
  StopRoutines();
}

}  // namespace gb
