/*
 * Drives the small scene components by key presses and elapsed time in a bare world, without the
 * game's rules. Each test builds its own nodes, lets the world step, and reads positions, colours
 * or log lines back.
 */
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "game/props/icons_export_helper.h"
#include "game/props/random_color.h"
#include "game/props/safe_area_guide.h"
#include "game/props/simple_rotator.h"
#include "support/world_fixture.h"

namespace gb {
namespace {

class PropsTest : public WorldTest {
 protected:
  // The step after the key is what lets the components see it.
  void Press(Key key) {
    Input::Current().Submit(KeyPress{key});
    Step();
  }

  // Bound to the world of the base class, which is built before this member.
  Node& root = world.Root();
};

TEST_F(PropsTest, TheIconCameraWrapsAroundAndVisitsEveryItemInTurn) {
  // Without a window, each picture is an error in the log.
  const LogCapture log;
  std::vector<Handle<Node>> items;
  for (const float x : {1.0f, 2.0f, 3.0f}) {
    items.push_back(root.AddChild("item").SetLocalPosition({x, 0, 0}));
  }
  Node& camera = root.AddChild("camera").SetLocalPosition({0, 5, -5});
  root.Add<IconsExportHelper>(items, camera);

  // The camera starts at the first item, so Left wraps to the last, at x = 3. Only x follows the
  // item; height and distance stay.
  Press(Key::Left);
  EXPECT_EQ(camera.Position(), Vec3(3, 5, -5));
  Press(Key::Right);
  EXPECT_EQ(camera.Position().x, 1);

  // Starts the tour by itself. It stops after one round: even 12.5 seconds give just one log line
  // for each of the three items.
  Press(Key::A);
  RunFor(2.5);
  EXPECT_EQ(camera.Position().x, 2);
  RunFor(10);
  EXPECT_EQ(log.lines.size(), items.size());
}

TEST_F(PropsTest, TheSafeAreaGuideFollowsItsSwitchesAndOutlivesTheScene) {
  const Handle<IPhoneXOverlay> guide = root.AddChild("guide").Add<IPhoneXOverlay>();
  ui::Image& image = ui::AddFill(guide->GetNode(), "danger");
  image.GetNode().Add<IPhoneXOverlayDangerComponent>(*guide, image);
  Step();
  EXPECT_EQ(image.GetColor(), guide->dangerColor);

  // The guide and the image below it survive the unloading, so both may still be used afterwards.
  world.UnloadScene();
  ASSERT_TRUE(guide);
  guide->showDangerArea = false;
  Step();
  EXPECT_FALSE(image.IsEnabled());
}

// Tilted by 90 degrees, the model's own up lies level. A quarter turn about the world's vertical
// brings it to x = 1; a turn about its own up would leave x at 0.
TEST_F(PropsTest, ATiltedModelTurnsAboutTheVerticalWithItsPiecesToldApart) {
  Node& model = root.AddChild("model").SetLocalEuler({90, 0, 0});
  const auto& first = model.AddChild("piece").Add<MeshRenderer>();
  const auto& second = model.AddChild("piece").Add<MeshRenderer>();
  model.Add<RandomColor>();
  model.Add<SimpleRotator>(90);
  RunFor(1);
  EXPECT_NE(first.ColorOverride(), second.ColorOverride());
  EXPECT_NEAR((model.Rotation() * kUp).x, 1, 0.01);
}

}  // namespace
}  // namespace gb
