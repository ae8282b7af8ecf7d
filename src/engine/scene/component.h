#pragma once

#include <cstdint>
#include <string_view>

#include "base/callback.h"
#include "base/handle.h"
#include "engine/scene/routine.h"

namespace gb {

class Node;

/// A behaviour or a property of a node, made by `Node::Add` and owned by that node.
///
/// Its methods may be called although its node has never been active, so take references in the
/// constructor, or build the children there: a constructor may already use `GetNode`.
class Component : public virtual Trackable {
 public:
  Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active node: between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running_; }

  /// Removes the component from its node at the end of the frame.
  void Destroy();

  // Timers run in game time, also while the node is inactive. A delay of 0 fires next frame.
  void CallAfter(std::string_view name, double delay, Action call);
  void CallEvery(std::string_view name, double delay, double interval, Action call);
  void CancelCalls(std::string_view name);
  void CancelAllCalls();
  bool HasCall(std::string_view name) const;

  /// Runs the first step at once, and stops when the node goes inactive; on an inactive node it
  /// does nothing.
  Routine StartRoutine(Task<> task);
  void StopRoutines() { routines_.Reset(); }

 protected:
  /// At the node's first activation, enabled or not; parents before children.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if it was created.
  virtual void OnDestroy() {}
  /// The node, or one above it, got another parent.
  virtual void OnParentChanged() {}

  // These reach every component of an active node.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class World;

  enum UpdateKind : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  // Updates run in the order of creation. Whoever does not override one is not called again.
  virtual void OnFixedUpdate() { unusedUpdates_ |= kFixedUpdate; }
  virtual void OnUpdate() { unusedUpdates_ |= kUpdate; }
  virtual void OnLateUpdate() { unusedUpdates_ |= kLateUpdate; }

  /// Makes the calls that bring the component in line with its node's state and its own.
  void Synchronize();
  void Shutdown();

  Node* node_;
  LifetimeScope routines_;
  std::uint8_t unusedUpdates_ = 0;
  bool enabled_ = true;
  bool attached_ = false;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace gb
