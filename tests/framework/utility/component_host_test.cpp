/*
 * Checks when the component host runs queued work and delayed calls, and what ends them. The
 * constructor starts the core; tests then step frames and compare the names that Note collected,
 * in order, with those expected.
 */
#include <gmock/gmock.h>

#include "framework/utility/component_host_service.h"
#include "framework/utility/thread_utility.h"
#include "support/core_fixture.h"

namespace gb::Vorlen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ComponentHostTest : public CoreTest {
 protected:
  ComponentHostTest() { EXPECT_TRUE(StartCore()); }

  // The action holds a pointer to the fixture, so it must not run after the test ends.
  Action Note(std::string name) {
    return [this, name] { calls.push_back(name); };
  }

  static IComponentHostService& Host() { return *Core::ComponentHost(); }

  std::vector<std::string> calls;
  // Declared after calls and so destroyed before it, which ends the subscriptions while the list
  // still exists.
  LifetimeScope life;
  LogCapture log;
};

TEST_F(ComponentHostTest, WorkersCallbacksFollowTheUpdateAndSurviveAFailingOne) {
  Host().Update.Subscribe(life, Note("update"));
  // Fails twice: in the queued action and in the worker itself. The completion callback must run
  // all the same.
  const auto work = [] {
    ThreadUtility::ExecuteOnMainThread([] { throw std::runtime_error("broken"); });
    throw std::runtime_error("worn");
  };
  ThreadUtility::RunMethodInThread("work", work, [&] {
    ThreadUtility::ExecuteOnMainThread(Note("worker"));
  }).join();
  ThreadUtility::ExecuteOnMainThread(Note("main"));
  Step();
  EXPECT_THAT(calls, ElementsAre("main", "update", "worker"));
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("worn"), HasSubstr("broken")));
}

TEST_F(ComponentHostTest, DelaysCountFrameTimesFromTheCallingFrame) {
  // With game time stopped, a delay of 0 still fires but 0.01 never does. The first step of 0.4
  // must not count: real time reaches 0.8 after two more steps and 1.2 after three, so "real"
  // fires only then.
  Clock::SetTimeScale(0);
  world.Step(0.4);
  Host().InvokeAfter(life, Note("at once"), 0);
  Host().InvokeAfter(life, Note("held"), 0.01f);
  Host().InvokeAfterRealtime(life, Note("real"), 1);
  EXPECT_THAT(calls, ElementsAre());
  world.Step(0.4);
  world.Step(0.4);
  EXPECT_THAT(calls, ElementsAre("at once"));
  world.Step(0.4);
  EXPECT_THAT(calls, ElementsAre("at once", "real"));
}

TEST_F(ComponentHostTest, ADelayEndsWithItsCancellationItsOwnerOrTheHost) {
  const Routine cancelled = Host().InvokeAfter(life, Note("cancelled"), 0);
  Host().CancelInvokeAfter(cancelled);
  Host().CancelInvokeAfter(cancelled);
  // The temporary scope dies at the end of this statement, before any frame could run the action.
  Host().InvokeAfter(LifetimeScope(), Note("orphan"), 0);
  Host().InvokeAfter(life, Note("stopped"), 0.1f);
  Step();
  ASSERT_TRUE(RestartCore());
  RunFor(1);
  EXPECT_THAT(calls, ElementsAre());
  EXPECT_THAT(log.lines, ElementsAre("Could not find delegate. Impossible to cancel invokation."));
}

}  // namespace
}  // namespace gb::Vorlen
