#pragma once

#include "base/handle.h"
#include "engine/scene/routine.h"
#include "framework/core/core_service.h"

namespace gb {
class Node;
}

namespace gb::Vorlen {

/// Frames, application events, delays and routines for services, which have no node of their own.
/// Delays and routines end, without running further, with their owner or when the host stops.
class IComponentHostService : public virtual ICoreService {
 public:
  /// Followed by the drain of the main-thread queue.
  Event<> Update;
  Event<> LateUpdate;
  Event<bool> ApplicationPause;
  Event<bool> ApplicationFocus;
  Event<> ApplicationQuit;
  Event<> Disable;
  /// Last in each frame, and once more when every component has heard of a pause or the quit,
  /// since what they ask for then may have no later frame.
  Event<> FrameEnded;

  /// Calls in the first later frame by whose start `time` seconds of game time have passed,
  /// counting the whole of this frame.
  virtual Routine InvokeAfter(Lifetime owner, Action callback, float time) = 0;
  virtual Routine InvokeAfterRealtime(Lifetime owner, Action callback, float time) = 0;
  /// Warns if the call is not pending.
  virtual void CancelInvokeAfter(Routine call) = 0;

  /// Runs the first step at once, and the callback after the last. Does nothing unless the host
  /// is running.
  virtual Routine StartFrameRoutine(Lifetime owner, Task<> routine, Action callback = {}) = 0;
  /// The routine's callback will not run.
  virtual void StopFrameRoutine(Routine routine) = 0;

  static void Describe(TypeBuilder<IComponentHostService>& type);
};

class ComponentHostService final : public CoreService, public IComponentHostService {
 public:
  ComponentHostService();
  ~ComponentHostService() override;

  Routine InvokeAfter(Lifetime owner, Action callback, float time) override;
  Routine InvokeAfterRealtime(Lifetime owner, Action callback, float time) override;
  void CancelInvokeAfter(Routine call) override;
  Routine StartFrameRoutine(Lifetime owner, Task<> routine, Action callback = {}) override;
  void StopFrameRoutine(Routine routine) override { routine.Stop(); }

  static void Describe(TypeBuilder<ComponentHostService>& type);

 private:
  void Initialize() override;
  void Deinitialize() override;

  Handle<Node> host_;
  std::vector<Routine> routines_;
  LifetimeScope worldEvents_;
};

}  // namespace gb::Vorlen
