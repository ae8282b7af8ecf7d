/*
 * Checks tweens and sequences by their values at chosen moments and by the callbacks they make.
 * The tweens move one node that is never activated, so they run without an active node. Callbacks
 * add words to a list, whose order shows which tween ran, ended or was killed first.
 */
#include <gmock/gmock.h>

#include "engine/tween/motion.h"
#include "engine/tween/sequence.h"
#include "support/world_fixture.h"

namespace gb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tweens : public WorldTest {
 protected:
  // Linear easing makes the position at a given time easy to work out; the default easing is
  // checked separately.
  Tween& MoveX(float to, float seconds) {
    return TweenTo(AxisOf(LocalPositionOf(node), 0), to, seconds).SetEase(Ease::Linear);
  }
  float X() const { return node.LocalPosition().x; }
  Action Noting(std::string text) {
    return [this, text] { calls.push_back(text); };
  }

  Node& node = world.Root().AddInactiveChild("node");
  std::vector<std::string> calls;
};

TEST_F(Tweens, ReadTheirStartWhenTheyBeginAndEaseOutByDefault) {
  TweenTo(LocalPositionOf(node), {20, 0, 0}, 1).SetDelay(1);
  RunFor(0.5);
  node.SetLocalPosition({10, 0, 0});
  RunFor(1);
  // The delay ends at 1 s, after the node was moved to 10. Half way, easing out has covered 1 -
  // 0.5 * 0.5 = 0.75 of the distance: 10 + 7.5.
  EXPECT_NEAR(X(), 17.5f, 1e-3);
  RunFor(0.5);
  EXPECT_EQ(X(), 20);
}

TEST_F(Tweens, UpdateInCreationOrderAndOneMadeDuringAnUpdateWaitsForTheNext) {
  MoveX(1, 1).OnUpdate(Noting("a")).OnStart([&] { MoveX(1, 1).OnUpdate(Noting("c")); });
  MoveX(1, 1).OnUpdate(Noting("b"));
  Step();
  EXPECT_THAT(calls, ElementsAre("a", "b"));
  Step();
  EXPECT_THAT(calls, ElementsAre("a", "b", "a", "b", "c"));
}

TEST_F(Tweens, KillingByIdNeverCompletesButAnEndAlsoKills) {
  MoveX(1, 1).SetId("a").OnComplete(Noting("complete 1")).OnKill(Noting("kill 1"));
  MoveX(1, 1).SetId("a").OnKill(Noting("kill 2"));
  MoveX(1, 1).SetId("b").OnKill(Noting("kill 3")).OnComplete([&] {
    // By the time of its completion callback a tween no longer counts as running, and its kill
    // callback comes after that.
    calls.emplace_back(IsTweening("b") ? "running" : "ended");
  });
  MoveX(1, 1).SetId("kept").KeepAfterCompletion().OnKill(Noting("kill 4"));
  RunFor(0.5);
  KillTweens("a");
  RunFor(1);
  EXPECT_THAT(calls, ElementsAre("kill 1", "kill 2", "ended", "kill 3"));
  KillTweens("kept");
  EXPECT_EQ(calls.back(), "kill 4");
}

TEST_F(Tweens, DieSilentlyWithTheirOwner) {
  const Handle tween = MoveX(1, 1).OnComplete(Noting("complete")).OnKill(Noting("kill"));
  // The sequence belongs to the root, which lives on, but its part moves the destroyed node and
  // must stay silent too.
  NewSequence(world.Root()).Append(MoveX(5, 1).OnComplete(Noting("part")));
  node.Destroy();
  RunFor(2);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_FALSE(tween);
}

TEST_F(Tweens, ASequencePlaysItsPartsInTurnAndStopsWhenACallbackKillsIt) {
  // The move takes 0 to 1 s, the pause lasts until 2 s and the way back until 3 s. The inserted
  // callback adds no time. The kill at 3 s cuts off the callback after it and the completion.
  NewSequence(node)
      .Append(MoveX(10, 1))
      .InsertCallback(0.5f, Noting("half"))
      .AppendInterval(1)
      .Append(MoveX(0, 1))
      .AppendCallback([] { KillTweens("walk"); })
      .AppendCallback(Noting("too late"))
      .SetId("walk")
      .OnComplete(Noting("complete"));
  RunFor(2.5);
  EXPECT_NEAR(X(), 5, 1e-3);
  RunFor(1);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(calls, ElementsAre("half"));
}

TEST_F(Tweens, SequencesLoopInThreeWays) {
  const struct {
    LoopType type;
    float x;
    std::size_t callbacks;
  } cases[] = {{LoopType::Restart, 5, 4}, {LoopType::Yoyo, 20, 2}, {LoopType::Incremental, 95, 4}};
  // One pass lasts 1 s, so 3.25 s is a quarter second into the fourth. Restart is half way from 0
  // to 10. Yoyo is on its way back, half way from 30 to 10, and has met the top at 0 s and 2 s.
  // Incremental has added 30 three times: 90 + 5.
  for (const auto& [type, x, callbacks] : cases) {
    node.SetLocalPosition(Vec3(0));
    calls.clear();
    NewSequence(node)
        .AppendCallback(Noting("top"))
        .Append(MoveX(10, 0.5f))
        .Append(MoveX(30, 0.5f))
        .SetLoops(kLoopForever, type);
    RunFor(3.25);
    EXPECT_NEAR(X(), x, 1e-2);
    EXPECT_EQ(calls.size(), callbacks);
    // These loops never end by themselves and would pull at the node during the next case.
    KillTweensOf(node);
  }
}

TEST_F(Tweens, PunchesAndShakesReturnAndPathsArrive) {
  TweenPunch(ScaleOf(node), Vec3(0.5f), 1);
  TweenShake(LocalEulerOf(node), {.strength = {0, 0, 30}}, 1);
  TweenPath(LocalPositionOf(node), {{1, 1, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
  RunFor(0.5);
  EXPECT_NE(node.LocalScale(), Vec3(1));
  // The path starts where the node is, so at half time it passes the middle one of its three
  // points.
  EXPECT_NEAR(glm::distance(node.LocalPosition(), Vec3(1, 1, 0)), 0, 1e-2);
  RunFor(0.5);
  EXPECT_EQ(node.LocalScale(), Vec3(1));
  EXPECT_NEAR(node.LocalRotation().z, 0, 1e-5);
  EXPECT_NEAR(X(), 2, 1e-5);
}

}  // namespace
}  // namespace gb
