/*
 * Checks how a world drives what lives in it: the order of lifecycle calls, pausing, node poses,
 * named timers, coroutines, and what falls silent once a node or its scene is gone. Probes,
 * timers, events and routines write words into one shared log; a test steps the world, takes the
 * log and compares it. Taking also empties the log, so an expectation sees just what happened
 * since the last one.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_instance.h"
#include "support/world_fixture.h"

namespace gb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

class Probe : public Component, public SceneInstance<Probe> {
 public:
  explicit Probe(Calls& calls) : calls_(calls), name_(GetNode().Name()) {}

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool) override { Note("pause"); }
  void Note(const char* call) { calls_.push_back(name_ + ' ' + call); }

  Calls& calls_;
  std::string name_;
};

struct CallLog {
  Calls calls;
  Calls Take() { return std::exchange(calls, {}); }
  Action Noting(std::string text) {
    return [this, text] { calls.push_back(text); };
  }
};

// CallLog stands before WorldTest among the bases, so the log is constructed first and destroyed
// last. Probes and actions point into it and must not outlive it.
class Scene : public CallLog, public WorldTest {
 protected:
  Component& AddPlain() { return world.Root().AddChild("plain").Add<Component>(); }

  Task<int> Inner(Completion<int> answer) {
    calls.emplace_back("inner");
    co_await Seconds(0.5);
    co_return co_await answer;
  }

  // Passes Inner's half second and then its answer, notes the value, and throws one frame later,
  // which gives the tests known points at which to stop it.
  Task<> Outer(Completion<int> answer) {
    const int value = co_await Inner(answer);
    calls.push_back(std::to_string(value));
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
};

TEST_F(Scene, ComponentsLiveInThePromisedOrder) {
  Node& parent = world.Root().AddInactiveChild("p");
  const Handle child = parent.AddChild("c").Add<Probe>(calls);
  parent.Add<Probe>(calls);
  Step();
  EXPECT_THAT(Take(), IsEmpty());

  parent.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("p create", "p enable", "c create", "c enable"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("p start", "c start", "p update", "c update"));

  child->GetNode().Destroy();
  parent.Destroy();
  // Destroy takes effect during the next step: until then the handle holds, and both probes still
  // get an update before the child and then the parent are taken down.
  EXPECT_TRUE(child);
  Step();
  EXPECT_THAT(Take(), ElementsAre("p update", "c update", "c disable", "c destroy", "p disable",
                                  "p destroy"));
  EXPECT_FALSE(child);
  EXPECT_EQ(Probe::FindInstance(), nullptr);
}

TEST_F(Scene, PauseReachesTheSceneThenWhatPersistsThenTheStore) {
  world.PersistentRoot().AddChild("host").Add<Probe>(calls);
  world.Root().AddChild("game").Add<Probe>(calls);
  world.Suspended.Subscribe(Lifetime::Forever(), Noting("flush"));
  // Drops the notes from creation. The host was added first, so the order expected below is not
  // that of creation.
  Take();
  world.SetPaused(true);
  EXPECT_THAT(Take(), ElementsAre("game pause", "host pause", "flush"));
}

TEST_F(Scene, ReparentingKeepsTheWorldPose) {
  Node& arm = world.Root().AddChild("arm").SetLocalEuler({0, 90, 0}).SetLocalScale(2);
  Node& hand = arm.AddChild("hand").SetLocalPosition({0, 0, 1});
  // (0, 0, 1) doubled by the arm's scale and turned 90 degrees about y gives (2, 0, 0).
  EXPECT_NEAR(glm::distance(hand.Position(), Vec3(2, 0, 0)), 0, 1e-5);

  hand.SetParent(world.Root().AddChild("table").SetLocalPosition({1, 1, 1}));
  // The hand keeps its turn and its scale of 2 in the world, so one unit forward ends at x = 2 + 2
  // = 4.
  EXPECT_NEAR(glm::distance(hand.TransformPoint(kForward), Vec3(4, 0, 0)), 0, 1e-5);
  EXPECT_EQ(hand.Path(), "table/hand");
}

TEST_F(Scene, TimersRunOnInactiveNodesAndAreCancelledByName) {
  Component& owner = AddPlain();
  owner.GetNode().SetActive(false);
  owner.CallEvery("tick", 1, 1, Noting("a"));
  owner.CallAfter("tick", 2.5, Noting("b"));
  // The inner call is made while the outer one of the same name is running and has to wait for a
  // later step, so the log is still empty after the first.
  owner.CallAfter("soon", 0, [&] { owner.CallAfter("soon", 0, Noting("soon")); });
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  Step(119);
  EXPECT_THAT(Take(), ElementsAre("soon", "a", "a"));
  owner.CancelCalls("tick");
  RunFor(2);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Scene, RoutinesNestAwaitCallbacksAndLogWhatTheyThrow) {
  const LogCapture log;
  const Completion<int> answer;
  const Routine routine = AddPlain().StartRoutine(Outer(answer));
  EXPECT_THAT(Take(), ElementsAre("inner"));
  RunFor(1);
  // Resumes the routine within this very call: the 7 is in the log before the next step.
  answer.Callback()(7);
  EXPECT_THAT(Take(), ElementsAre("7"));
  Step();
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("boom")));
}

TEST_F(Scene, ARoutineStopsWhenItsNodeGoesInactive) {
  Component& owner = AddPlain();
  const Completion<int> answer;
  // The answer is there beforehand, so after the half second nothing but the stop can keep the 7
  // out of the log.
  answer.Callback()(7);
  owner.StartRoutine(Outer(answer));
  owner.GetNode().SetActive(false);
  owner.GetNode().SetActive(true);
  RunFor(1);
  EXPECT_THAT(Take(), ElementsAre("inner"));
}

TEST_F(Scene, NothingCallsBackAnOwnerThatWentWithItsScene) {
  Component& owner = AddPlain();
  const Handle survivor = world.PersistentRoot().AddChild("survivor");
  const Completion<int> answer;
  Event<> event;
  event.Subscribe(owner, Noting("event"));
  owner.CallAfter("late", 2, Noting("timer"));
  owner.StartRoutine(Outer(answer));
  RunFor(1);
  Take();

  world.RegisterScene("next", [](Node&) {});
  world.LoadScene("next");
  owner.CallAfter("post", 0, [&] { world.Post(owner, Noting("posted")); });
  Step();
  event.Raise();
  answer.Callback()(7);
  RunFor(2);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_TRUE(survivor);
}

}  // namespace
}  // namespace gb
