#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/event.h"
#include "base/handle.h"
#include "base/ordered_map.h"
#include "engine/scene/system.h"

namespace gb {

class Component;
class Node;
class Scheduler;

/// Everything that lives in frames: the nodes, their timers and routines, and the systems. There
/// is one at a time, and all but `Post` belongs to the main thread.
class World {
 public:
  /// Fills a scene's root, which becomes active only afterwards, so that every component exists
  /// and is wired before the first one is created.
  using SceneBuilder = std::function<void(Node& root)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Throws when there is none.
  static World& Current();
  static bool Exists();

  /// Runs one frame: posted calls, the systems' beginnings, the fixed steps that are due, updates,
  /// timers, routines, the systems' updates, late updates, destruction, and a requested scene
  /// load. An exception that leaves any of them is logged, and the frame goes on.
  void Step(double realSeconds);

  /// Calls at the start of the next frame, if the owner still lives. Safe on any thread.
  void Post(Lifetime owner, Action call);

  /// The world's system of that class, made on first use.
  template <class T>
  T& Get() {
    static Handle<T> system;
    if (!system) {
      auto made = std::make_unique<T>();
      system = made.get();
      systems_.push_back(std::move(made));
    }
    return *system;
  }

  Scheduler& GetScheduler() { return *scheduler_; }
  /// How far game time has gone from the last fixed step towards the next, from 0 to 1.
  float FixedStepFraction() const;

  // Scenes

  /// The top of the current scene. It dies with the scene, so it can own what must end with it.
  Node& Root() { return *root_; }
  /// The top of what survives a scene load.
  Node& PersistentRoot() { return *persistentRoot_; }

  void RegisterScene(std::string name, SceneBuilder builder);
  /// Replaces the scene at the end of the frame. Throws for a name that is not registered.
  void LoadScene(std::string_view name);
  /// Destroys the scene at once. Only between frames.
  void UnloadScene();
  const std::string& SceneName() const { return sceneName_; }

  // The application's state. The scene's components hear of a change before the persistent ones.

  bool IsPaused() const { return paused_; }
  /// Also takes the focus away, or gives it back.
  void SetPaused(bool paused);
  /// Asks whoever runs the frames to call `Quit` and stop.
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  void Quit();

  Event<> SceneLoaded;
  /// Follows a pause and the quit, once every component has had its turn.
  Event<> Suspended;
  /// Last in each frame, after destruction and a scene load.
  Event<> FrameEnded;

 private:
  friend class Component;
  friend class Node;
  struct Mailbox;

  void Enlist(Component& component);
  void RunPostedCalls();
  void RunFixedSteps();
  void StartComponents();
  void RunUpdates(std::vector<Component*>& list, unsigned kind, void (Component::*update)());
  void ForEachSystem(const std::function<void(System&)>& call);
  void Broadcast(const std::function<void(Component&)>& call);
  void DestroyDoomed();
  void DestroyTree(std::unique_ptr<Node> top);
  void ForgetDestroyedComponents();
  void ReplaceScene(const std::string& name);

  std::unique_ptr<Mailbox> mailbox_;
  std::unique_ptr<Scheduler> scheduler_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unique_ptr<Node> persistentRoot_;
  std::unique_ptr<Node> root_;

  // Created components, in the order of their creation.
  std::vector<Component*> components_;
  std::vector<Component*> fixedUpdating_;
  std::vector<Component*> updating_;
  std::vector<Component*> lateUpdating_;
  std::vector<Handle<Component>> unstarted_;
  std::vector<Handle<Component>> doomedComponents_;
  std::vector<Handle<Node>> doomedNodes_;

  OrderedMap<std::string, SceneBuilder> scenes_;
  std::string sceneName_;
  std::optional<std::string> nextScene_;
  double unsteppedTime_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
};

}  // namespace gb
