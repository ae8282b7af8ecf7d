/*
 * Builds small scenes of colliders and bodies, runs the world for a number of frames or seconds
 * and checks where things come to rest and which contacts were reported. The fixture's helpers add
 * solids as child nodes, and Listen() turns contact events into lines of text in heard, so a test
 * can compare a whole course of events at once. Positions are checked with a tolerance, since a
 * resting body may sink in or hover a little. Box sizes are full extents, so a resting centre lies
 * half a height above the floor.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/world_fixture.h"

namespace gb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Turns its node by setting the rotation directly, as game code would, and not through a velocity.
// Scaling by the frame's time makes the angle per second the same at any frame rate.
class Spinner : public Component {
 public:
  explicit Spinner(Vec3 degreesASecond) : rate_(degreesASecond) {}

 private:
  void OnUpdate() override {
    GetNode().SetLocalRotation(GetNode().LocalRotation() * Euler(rate_ * Clock::DeltaTime()));
  }

  Vec3 rate_;
};

HullShape CubeHull(float side) {
  HullShape hull;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number pick the corner: 5 is binary 101, so x and z are 1 and y is 0,
    // which with a side of 0.04 gives (0.02, -0.02, 0.02).
    hull.points.push_back((Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f) * side);
  }
  return hull;
}

class PhysicsTest : public WorldTest {
 protected:
  static Collider& AddSolid(Node& parent, std::string name, Vec3 position, Shape shape) {
    return parent.AddChild(std::move(name)).SetLocalPosition(position).Add<Collider>(shape);
  }

  /// Its top is at height 0.
  Collider& AddFloor() {
    return AddSolid(world.Root(), "floor", {0, -0.1f, 0}, BoxShape{{4, 0.2f, 4}});
  }

  RigidBody& AddCube(Vec3 position, BodySettings settings = {}) {
    return AddSolid(world.Root(), "cube", position, CubeHull(0.04f))
        .GetNode()
        .Add<RigidBody>(settings);
  }

  /// Notes "<event> <own> <other>", and a run of the same note once.
  void Listen(ContactEvents& events) {
    // The inner handler copies kind, because it is called long after note has returned. Dropping
    // repeats keeps the lines independent of how many steps a contact lasts.
    const auto note = [this](std::string kind) {
      return [this, kind](const Contact& contact) {
        const std::string line =
            kind + " " + contact.own.GetNode().Name() + " " + contact.other.GetNode().Name();
        if (heard.empty() || heard.back() != line) {
          heard.push_back(line);
        }
      };
    };
    events.began.Subscribe(world.Root(), note("began"));
    events.stayed.Subscribe(world.Root(), note("stayed"));
    events.ended.Subscribe(world.Root(), note("ended"));
    events.triggerStayed.Subscribe(world.Root(), note("inside"));
  }

  std::vector<std::string> heard;
};

TEST_F(PhysicsTest, OneChildOfACompoundBeginsStaysAndEndsAgainstAKinematicBody) {
  Node& object = world.Root().AddChild("object");
  object.Add<RigidBody>(BodySettings{.frozenRotation{true, true, true}});
  // The cubes' undersides are at 0.03 and the top of the tooth is at 0, so the object falls a
  // short way and lands with its right cube alone. The frozen rotation keeps it from tipping over.
  // The shaft touches nothing, but being the knife's first child it would be named if reports did
  // not look up the touching child.
  Collider& left = AddSolid(object, "left", {-0.2f, 0.05f, 0}, CubeHull(0.04f));
  AddSolid(object, "middle", {0, 0.05f, 0}, CubeHull(0.04f));
  AddSolid(object, "right", {0.2f, 0.05f, 0}, CubeHull(0.04f));
  Node& knife = world.Root().AddChild("knife");
  Listen(knife.Add<RigidBody>(BodySettings{.kinematic = true}).contacts);
  AddSolid(knife, "shaft", {0, -1, 1}, BoxShape{Vec3(0.1f)});
  AddSolid(knife, "tooth", {0.2f, -0.05f, 0}, BoxShape{Vec3(0.1f)});

  RunFor(0.5);
  // This renumbers the children, which must not show.
  left.SetEnabled(false);
  RunFor(0.5);
  EXPECT_THAT(heard, ElementsAre("began tooth right", "stayed tooth right"));

  knife.SetLocalPosition({0, -5, 0});
  Step(3);
  EXPECT_THAT(heard, ElementsAre("began tooth right", "stayed tooth right", "ended tooth right"));
}

TEST_F(PhysicsTest, AnObjectTradesItsBoxForFragmentsWhichLeaveOneByOne) {
  AddFloor();
  Node& object = world.Root().AddChild("object").SetLocalPosition({0, 0.2f, 0});
  Listen(object.Add<RigidBody>().contacts);
  Collider& box = object.Add<Collider>(BoxShape{{0.2f, 0.4f, 0.2f}});
  // The fragments wait inactive in the place of the box. Once they replace it, the object falls
  // until the low one rests: its centre goes from 0.1 to 0.05, half its side.
  Node& fragments = object.AddInactiveChild("fragments");
  Node& low = AddSolid(fragments, "low", {0, -0.1f, 0}, CubeHull(0.1f)).GetNode();
  Node& high = AddSolid(fragments, "high", {0, 0.1f, 0}, CubeHull(0.1f)).GetNode();
  RunFor(0.3);
  EXPECT_NEAR(object.Position().y, 0.2f, 0.004f);

  box.SetEnabled(false);
  fragments.SetActive(true);
  RunFor(1);
  EXPECT_NEAR(low.Position().y, 0.05f, 0.004f);
  EXPECT_THAT(heard, ElementsAre("began object floor", "stayed object floor", "ended object floor",
                                 "began low floor", "stayed low floor"));

  // With a body of its own the fragment no longer belongs to the object, which now falls onto the
  // high one. That makes two dynamic bodies.
  low.SetParent(world.Root());
  low.Add<RigidBody>();
  low.SetPosition({1, 0.05f, 0});
  RunFor(1);
  EXPECT_NEAR(high.Position().y, 0.05f, 0.004f);
  EXPECT_NEAR(low.Position().x, 1, 0.004f);
  EXPECT_EQ(Physics::Current().DynamicBodyCount(), 2);

  // Scaling a body that already rests must reshape its hull: a side of 0.1 becomes 0.02, so the
  // centre sinks to 0.01.
  low.SetLocalScale(0.2f);
  RunFor(1);
  EXPECT_NEAR(low.Position().y, 0.01f, 0.004f);
}

TEST_F(PhysicsTest, HullsOfAnyMakeComeToRestOnTheirLowestFace) {
  HullShape studded = CubeHull(0.1f);
  // Two of the extra points lie in the bottom face, at its centre and on an edge, and the third
  // lies inside the hull. None of them is a corner, so they must not change how it rests.
  studded.points.insert(studded.points.begin(), {{0, -0.05f, 0}, {0.05f, -0.05f, 0}, Vec3(0)});
  HullShape doubled = CubeHull(0.1f);
  doubled.points.push_back(doubled.points.front());
  const HullShape pyramid{
      {{-0.1f, -0.05f, -0.1f}, {0.1f, -0.05f, -0.1f}, {0, -0.05f, 0.1f}, {0, 0.05f, 0}}};
  AddFloor();
  float x = -1;
  for (const HullShape& hull : {studded, doubled, pyramid}) {
    Node& node = AddSolid(world.Root(), "hull", {x += 0.5f, 0.2f, 0}, hull).GetNode();
    // The scale differs by axis and comes before the body. The half height of 0.05 becomes 0.025,
    // the height expected below.
    node.SetLocalScale({1.5f, 0.5f, 1}).Add<RigidBody>();
    RunFor(1.5);
    EXPECT_NEAR(node.Position().y, 0.025f, 0.004f) << x;
    EXPECT_NEAR((node.Rotation() * kUp).y, 1, 0.001f) << x;
  }
}

TEST_F(PhysicsTest, AKinematicBodyCarriesWhatLiesOnItAtAnyFrameRate) {
  for (const double frame : {1.0 / 144, 1.0 / 60, 1.0 / 15}) {
    Node& table = AddFloor().GetNode();
    table.Add<RigidBody>(BodySettings{.kinematic = true});
    // At 45 degrees a second the table makes a quarter turn in two seconds, which carries the cube
    // from z = 0.5 to x = 0.5.
    table.Add<Spinner>(Vec3(0, 45, 0));
    Node& cube = AddCube({0, 0.021f, 0.5f}).GetNode();
    for (int i = 0; i < 2 / frame; ++i) {
      world.Step(frame);
    }
    EXPECT_LT(glm::distance(cube.Position(), Vec3(0.5f, 0.02f, 0)), 0.06f) << frame;
    table.Destroy();
    cube.Destroy();
    Step();
  }
}

TEST_F(PhysicsTest, ForcesActForOneStepAndSpareFrozenAxes) {
  RigidBody& body = AddCube({}, {.mass = 2, .frozenPosition{.y = true}});
  // A force of 100 on a mass of 2 is an acceleration of 50, and over one physics step of 0.02 s it
  // gives a speed of 1. The plain acceleration of 100 gives 2, whatever the mass. Acting through
  // the whole 0.2 s they would give ten times as much.
  body.AddForce({100, 100, 0});
  body.AddAcceleration({0, 0, 100});
  RunFor(0.2);
  EXPECT_LT(glm::distance(body.Velocity(), Vec3(1, 0, 2)), 1e-3f);
  EXPECT_NEAR(body.GetNode().Position().y, 0, 1e-5f);
}

TEST_F(PhysicsTest, AnInterpolatedBodyMovesEvenlyAndCanBeMovedByHand) {
  RigidBody& body = AddCube({}, {.gravity = false, .interpolated = true});
  body.SetVelocity({0.6f, 0, 0});
  Node& node = body.GetNode();
  Step(5);
  for (int i = 0; i < 12; ++i) {
    const Vec3 before = node.Position();
    // At a speed of 0.6 a frame of 1/60 s is worth 0.01. A physics step is longer than that frame,
    // so without interpolation some frames would jump by 0.012 and others not move at all. The
    // shift by hand must add to this motion and not be undone by it.
    node.SetPosition(before + Vec3(0, 0, 0.02f));
    Step();
    EXPECT_LT(glm::distance(node.Position() - before, Vec3(0.01f, 0, 0.02f)), 1e-4f) << i;
  }
}

TEST_F(PhysicsTest, OnlyAContinuousBodyIsStoppedByAThinPlate) {
  AddSolid(world.Root(), "plate", {}, BoxShape{{4, 0.01f, 4}});
  RigidBody& plain = AddCube({-1, 0.5f, 0});
  RigidBody& swept = AddCube({1, 0.5f, 0}, {.continuous = true});
  // At this speed a cube covers 0.3 in a physics step, far more than its own 0.04 and the plate's
  // 0.01 together, so it can be above the plate in one step and below it in the next.
  plain.SetVelocity({0, -15, 0});
  swept.SetVelocity({0, -15, 0});
  RunFor(0.3);
  EXPECT_LT(plain.GetNode().Position().y, -1);
  EXPECT_GT(swept.GetNode().Position().y, 0);
}

TEST_F(PhysicsTest, LayersThatDoNotCollidePassThroughFromTheNextStep) {
  AddFloor().GetNode().SetLayer(3);
  Node& staying = AddCube({-1, 0.02f, 0}).GetNode();
  Node& falling = AddCube({1, 0.02f, 0}).GetNode();
  Physics::Current().SetLayersCollide(8, 3, false);
  RunFor(0.2);
  // The cube has been resting on the floor by now, so the change of layer must also end a contact
  // that already exists.
  falling.SetLayer(8);
  RunFor(0.5);
  EXPECT_GT(staying.Position().y, 0);
  EXPECT_LT(falling.Position().y, -0.5f);
}

TEST_F(PhysicsTest, ATriggerReportsWhatIsInsideAndStopsNothing) {
  Collider& zone = AddSolid(world.Root(), "zone", {}, BoxShape{{1, 0.2f, 0.2f}});
  zone.SetTrigger(true);
  // The turn lays the long side of the zone along z. A cube at z = 0.4 is therefore inside and one
  // at x = 0.4 is not, which a test against the unturned box would get the wrong way round.
  zone.GetNode().SetLocalEuler({0, 90, 0});
  Listen(zone.contacts);
  AddCube({0.4f, 0.2f, 0}).GetNode().SetName("beside");
  Node& through = AddCube({0, 0.2f, 0.4f}).GetNode();
  RunFor(0.5);
  EXPECT_THAT(heard, ElementsAre("inside zone cube"));
  EXPECT_LT(through.Position().y, -0.5f);
  EXPECT_TRUE(zone.BoundsContain({0, 0, 0.4f}));
  EXPECT_FALSE(zone.BoundsContain({0.4f, 0, 0}));
}

TEST_F(PhysicsTest, AHandlerMayTearDownWhatTouchedIt) {
  Collider& floor = AddFloor();
  // The cubes start at the same height and so land together. The handler removes one while
  // contacts of the others may still be waiting to be reported.
  floor.contacts.began.Subscribe(floor, [](const Contact& contact) {
    contact.other.GetNode().SetActive(false);
    contact.other.GetNode().Destroy();
  });
  for (int i = 0; i < 5; ++i) {
    AddCube({0.1f * static_cast<float>(i), 0.05f, 0});
  }
  LogCapture log;
  RunFor(0.5);
  EXPECT_EQ(Physics::Current().DynamicBodyCount(), 0);
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(PhysicsTest, ARayFindsTheNearestSolidBeforeAnyStep) {
  AddSolid(world.Root(), "far", {0, 0, 5}, SphereShape{0.5f});
  AddSolid(world.Root(), "zone", {0, 0, 1}, BoxShape{}).SetTrigger(true);
  Collider& near = AddSolid(world.Root(), "near", {0, 0, 3}, BoxShape{});
  // The scale is set after the collider was added, and no step follows, so the ray itself must see
  // the new size: the box reaches 0.1 from its centre, its face is at 2.9, and x = 0.09 hits while
  // 0.11 goes past.
  near.GetNode().SetLocalScale(0.2f);

  const auto hit = Physics::Current().Raycast({{0.09f, 0, 0}, kForward});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &near);
  EXPECT_NEAR(hit->distance, 2.9f, 0.005f);
  EXPECT_EQ(Physics::Current().Raycast({{0.11f, 0, 0}, kForward})->collider->GetNode().Name(),
            "far");
  EXPECT_FALSE(Physics::Current().Raycast({{0, 0, 0}, kForward}, 2));
}

}  // namespace
}  // namespace gb
