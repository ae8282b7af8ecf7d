/*
 * Drives two node trees, the scheduler and the systems through one frame at a time. Step starts
 * new components, then runs posted calls, fixed steps, updates and late updates, taking components
 * from lists of raw pointers. Doomed nodes and components are destroyed near the frame's end,
 * after which a requested scene replaces the old one. The lists must forget a component before it
 * is freed, which DestroyDoomed and DestroyTree see to.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "base/clock.h"
#include "base/diagnostics.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace gb {
namespace {

World* currentWorld = nullptr;

}  // namespace

struct World::Mailbox {
  std::mutex mutex;
  std::vector<Action> calls;
};

World::World()
    : mailbox_(std::make_unique<Mailbox>()),
      scheduler_(std::make_unique<Scheduler>()),
      persistentRoot_(new Node("", nullptr, true)),
      root_(new Node("", nullptr, true)) {
  // A throw here means that the destructor does not run, so the first world stays current.
  if (currentWorld) {
    throw std::logic_error("There is a world already");
  }
  currentWorld = this;
}

World::~World() {
  // The emptied roots stay for whatever still asks for them on its way out.
  UnloadScene();
  DestroyTree(std::exchange(persistentRoot_, std::unique_ptr<Node>(new Node("", nullptr, false))));
  // Timers and routines go while the systems still exist, and currentWorld is cleared last, so
  // destructors on the way can still reach the world.
  scheduler_ = std::make_unique<Scheduler>();
  while (!systems_.empty()) {
    const auto last = std::move(systems_.back());
    systems_.pop_back();
  }
  currentWorld = nullptr;
}

World& World::Current() {
  if (!currentWorld) {
    throw std::logic_error("There is no world");
  }
  return *currentWorld;
}

bool World::Exists() {
  return currentWorld != nullptr;
}

void World::Step(double realSeconds) {
  Clock::BeginFrame(realSeconds);
  StartComponents();
  RunPostedCalls();
  ForEachSystem(&System::BeginFrame);
  RunFixedSteps();

  RunUpdates(updating_, Component::kUpdate, &Component::OnUpdate);
  scheduler_->RunTimers();
  scheduler_->RunRoutines(RoutinePhase::Update);
  ForEachSystem(&System::Update);

  RunUpdates(lateUpdating_, Component::kLateUpdate, &Component::OnLateUpdate);
  ForEachSystem(&System::LateUpdate);
  scheduler_->RunRoutines(RoutinePhase::EndOfFrame);

  DestroyDoomed();
  // The request is cleared first, so a LoadScene call made while the new scene is built is kept
  // for the next frame.
  if (const auto name = std::exchange(nextScene_, std::nullopt)) {
    ReplaceScene(*name);
  }
  RunLogged([this] { FrameEnded.Raise(); });
}

void World::Post(Lifetime owner, Action call) {
  const std::lock_guard lock(mailbox_->mutex);
  mailbox_->calls.emplace_back(Guard(std::move(owner), std::move(call)));
}

// A step may run early by the tolerance of IsDue, which leaves unsteppedTime_ just below 0; hence
// the clamp.
float World::FixedStepFraction() const {
  return Clamp01(static_cast<float>(unsteppedTime_) / Clock::FixedDeltaTime());
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_.Set(std::move(name), std::move(builder));
}

void World::LoadScene(std::string_view name) {
  if (!scenes_.Contains(name)) {
    throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
  }
  nextScene_ = name;
}

// Edits the update lists at once, which would upset a RunUpdates loop in progress. The new,
// inactive root is in place before the old tree shuts down, so Root stays valid meanwhile.
void World::UnloadScene() {
  DestroyTree(std::exchange(root_, std::unique_ptr<Node>(new Node("", nullptr, false))));
  sceneName_.clear();
}

void World::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) {
    return;
  }
  if (paused) {
    Broadcast([](Component& component) { component.OnFocus(false); });
    Broadcast([](Component& component) { component.OnPause(true); });
    RunLogged([this] { Suspended.Raise(); });
  } else {
    Broadcast([](Component& component) { component.OnPause(false); });
    Broadcast([](Component& component) { component.OnFocus(true); });
  }
}

void World::Quit() {
  Broadcast([](Component& component) { component.OnQuit(); });
  RunLogged([this] { Suspended.Raise(); });
}

// Enters the component in every update list; RunUpdates later weeds it out of those marked in
// unusedUpdates_.
void World::Enlist(Component& component) {
  for (auto* list : {&components_, &fixedUpdating_, &updating_, &lateUpdating_}) {
    list->push_back(&component);
  }
}

void World::RunPostedCalls() {
  std::vector<Action> calls;
  {
    const std::lock_guard lock(mailbox_->mutex);
    // Swapped out so that the calls run without the lock: one that posts again does not deadlock,
    // and its new call waits for the next frame.
    calls.swap(mailbox_->calls);
  }
  for (const Action& call : calls) {
    RunLogged(call);
  }
}

void World::RunFixedSteps() {
  unsteppedTime_ += Clock::DeltaTime();
  Clock::SetInFixedStep(true);
  // With steps of 0.02 and 0.045 unstepped, this runs twice and leaves 0.005 for later frames.
  while (Scheduler::IsDue(Clock::FixedDeltaTime(), unsteppedTime_)) {
    const float seconds = Clock::FixedDeltaTime();
    unsteppedTime_ -= seconds;
    RunUpdates(fixedUpdating_, Component::kFixedUpdate, &Component::OnFixedUpdate);
    ForEachSystem([seconds](System& system) { system.FixedStep(seconds); });
  }
  Clock::SetInFixedStep(false);
}

void World::StartComponents() {
  while (!unstarted_.empty()) {
    // An OnStart may bring in more components, so the outer loop repeats until none are left.
    // Setting started_ before the call keeps a throwing OnStart from being run again.
    for (Component* component : std::exchange(unstarted_, {})) {
      if (component && component->running_ && !std::exchange(component->started_, true)) {
        RunLogged([component] { component->OnStart(); });
      }
    }
  }
}

void World::RunUpdates(std::vector<Component*>& list, unsigned kind, void (Component::*update)()) {
  StartComponents();
  // By index, since an update may create components.
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A component created during this pass is reached by the loop but skipped until its OnStart
    // has run.
    if (Component* component = list[i]; component->running_ && component->started_) {
      RunLogged([&] { (component->*update)(); });
    }
  }
  std::erase_if(list, [kind](Component* component) { return component->unusedUpdates_ & kind; });
}

void World::ForEachSystem(const std::function<void(System&)>& call) {
  // By index, since a system may bring in another.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    RunLogged([&] { call(*systems_[i]); });
  }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  // A copy, since a listener may create components. The scene's components move to the front, and
  // both groups keep their order of creation.
  auto listeners = components_;
  std::ranges::stable_partition(
      listeners, [this](Component* component) { return component->GetNode().IsWithin(*root_); });
  for (Component* component : listeners) {
    if (component->GetNode().IsActiveInHierarchy()) {
      RunLogged([&] { call(*component); });
    }
  }
}

void World::DestroyDoomed() {
  // Shutting something down may doom more, so this repeats until both lists stay empty.
  while (!doomedComponents_.empty() || !doomedNodes_.empty()) {
    std::vector<std::unique_ptr<Trackable>> remains;
    for (Component* component : std::exchange(doomedComponents_, {})) {
      if (component) {
        component->Shutdown();
        component->EndLifetime();
        auto& siblings = component->GetNode().components_;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        remains.push_back(std::move(*place));
        siblings.erase(place);
      }
    }
    for (Node* node : std::exchange(doomedNodes_, {})) {
      if (node) {
        node->Shutdown();
        remains.push_back(node->DetachFromParent());
      }
    }
    // Reads destroyed_ through the raw pointers, so it must come before the remains are freed.
    ForgetDestroyedComponents();
    // Components go before the nodes that they refer to.
    for (auto& dead : remains) {
      dead.reset();
    }
  }
}

void World::DestroyTree(std::unique_ptr<Node> top) {
  // The tree is still owned here, so its components outlast the clearing of the lists.
  top->Shutdown();
  ForgetDestroyedComponents();
}

void World::ForgetDestroyedComponents() {
  for (auto* list : {&components_, &fixedUpdating_, &updating_, &lateUpdating_}) {
    std::erase_if(*list, [](Component* component) { return component->destroyed_; });
  }
}

// LoadScene admits only registered names, so the result of Find is used without a check. The root
// stays inactive while the builder fills it.
void World::ReplaceScene(const std::string& name) {
  UnloadScene();
  sceneName_ = name;
  // Not logged and survived like a callback: half a scene is of no use to anybody.
  (*scenes_.Find(name))(*root_);
  root_->SetActive(true);
  RunLogged([this] { SceneLoaded.Raise(); });
}

}  // namespace gb
