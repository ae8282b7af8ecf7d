/*
 * Plays a person's finger, wheel and keyboard against buttons, scroll views, sliders and text
 * fields, and checks who reacts. Input goes through the fixture, which steps the world after each
 * event, so an effect can be checked right after it was sent. Watched buttons add their name to a
 * shared list when clicked. The last test looks up nodes by name and taps the points found.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas_fixture.h"
#include "engine/ui/inspection.h"
#include "engine/ui/stage.h"

namespace gb::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PointerTest : public CanvasTest {
 protected:
  Button& AddWatchedButton(NodeRef parent, const std::string& name) {
    Button& button = AddButton(parent, name).Size(200);
    // The subscription belongs to the canvas and outlives the button, so a missing click is the
    // button's doing.
    button.Clicked.Subscribe(canvas, [this, name] { clicks.push_back(name); });
    return button;
  }

  std::vector<std::string> clicks;
};

TEST_F(PointerTest, ATapGoesToWhatIsOnTop) {
  Button& button = AddWatchedButton(canvas, "button");
  AddFill(canvas, "decoration");
  Group& cover = AddGroup(canvas, "cover").Blocking();
  const auto tapsThrough = [&] {
    clicks.clear();
    Tap({0, 0});
    return !clicks.empty();
  };

  // An invisible cover still blocks; what lets the tap through is that it no longer takes the
  // pointer.
  cover.SetAlpha(0);
  EXPECT_FALSE(tapsThrough());
  cover.SetTakesPointer(false);
  EXPECT_TRUE(tapsThrough());
  cover.SetTakesPointer(true);
  button.GetBox().SetSortingOrder(11);
  EXPECT_TRUE(tapsThrough());
  Canvas& overlay = AddCanvas(world.PersistentRoot(), "overlay", 1).Blocking();
  // A canvas of a higher order wins over any sorting order within a lower one, here 11.
  EXPECT_FALSE(tapsThrough());
  overlay.Hide();
  canvas.With<Group>().SetInteractable(false);
  EXPECT_FALSE(tapsThrough());
  EXPECT_TRUE(Stage::Current().IsPointerOverInterface());
}

TEST_F(PointerTest, OnlyTheTurnedAndMaskedShapeIsHit) {
  Box& window = AddBox(canvas, "window").Size(200).Turned(45).Masked(20);
  AddWatchedButton(window, "button").Size(900);
  const auto hits = [](Vec2 at) {
    return Stage::Current().NodeAt(Canvas::ToScreen(at)) != nullptr;
  };
  // The turned corner reaches 141 units from the centre, but its rounding ends at 80 * 1.414 + 20
  // = 133. So 125 is inside and 138 is not. The point (90, 90) would be inside if the window were
  // not turned.
  EXPECT_TRUE(hits({125, 0}));
  EXPECT_FALSE(hits({138, 0}));
  EXPECT_FALSE(hits({90, 90}));
}

TEST_F(PointerTest, AReleaseElsewhereIsNoClickAndADeadButtonHearsNothing) {
  Button& button = AddWatchedButton(canvas, "button");
  Press({0, 0});
  EXPECT_TRUE(button.IsPressed());
  Move({400, 0});
  Release();
  EXPECT_FALSE(button.IsPressed());

  Press({0, 0});
  Move({50, 0});
  // Destroyed while held down: the later move and release must not reach it.
  button.GetNode().Destroy();
  Step();
  Move({60, 0});
  Release();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerTest, AScrollViewTakesDragsFromItsButtonsCoastsAndStaysInRange) {
  ScrollView& view = AddScrollView(canvas, "view").Size(600, 1000);
  view.Content().SetHeight(3000);
  Button& button = AddWatchedButton(view.Content(), "button").At(kTop, 0, -500);
  Tap({0, 0});
  Press({0, 0});
  for (int y = 20; y <= 200; y += 20) {
    Move({0, y});
  }
  Release();
  // The one click is from the tap. The drag began on the same button, but the view took it over.
  EXPECT_THAT(clicks, ElementsAre("button"));
  RunFor(3);
  // The finger moved 200 units, so at least as much again comes from coasting.
  EXPECT_GT(view.Content().AnchoredPosition().y, 400);

  Send(WheelTurn{{0, -50}});
  RunFor(1);
  // The position is 0 at the bottom and 1 at the top, however far the wheel was turned.
  EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-4);

  view.CenterOn(button.GetBox());
  Press({0, 300});
  Move({0, -300});
  // During a drag the content may be pulled past its end; it springs back once released.
  EXPECT_GT(view.NormalizedPosition().y, 1);
  Release();
  RunFor(2);
  EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-4);
}

TEST_F(PointerTest, ASliderInAScrollViewKeepsItsDrag) {
  ScrollView& view = AddScrollView(canvas, "view");
  view.Content().SetHeight(4000);
  Slider& slider =
      AddBox(view.Content(), "slider").At(kTop, 0, -1024).Size(400, 100).With<Slider>();
  Box& fill = AddBox(slider, "fill");
  slider.Fill(fill).Range(0, 4, true);
  Press({-190, 0});
  Move({90, 300});
  // The pointer is (90 + 200) / 400 = 0.725 along the slider, which is 2.9 of 4 and rounds to 3.
  // The fill gets 3 / 4 of 400.
  EXPECT_EQ(slider.Value(), 3);
  EXPECT_EQ(fill.Width(), 300);
  EXPECT_EQ(view.NormalizedPosition().y, 1);
}

TEST_F(PointerTest, TypedTextIsLimitedPlainAndEndsWithAPressElsewhere) {
  Label& label = AddLabel(canvas, "name", {}).Size(400, 100);
  TextInput& field = label.With<TextInput>(label, nullptr, 6);
  std::string result;
  field.EditEnded.Subscribe(canvas, [&](const std::string& text) { result = text; });
  Send(TextEntry{"unheard"});
  Tap({0, 0});
  Send(TextEntry{"<br>\tżółw"});
  Send(KeyPress{Key::Backspace});
  Tap({0, 500});
  // The tab is dropped and the limit of 6 keeps "<br>żó", counted in characters and not bytes;
  // Backspace then removes the ó. The tag stays as typed text, which makes 5 characters.
  EXPECT_EQ(result, "<br>ż");
  EXPECT_EQ(label.CharacterCount(), 5);
}

TEST_F(PointerTest, NodesAreFoundByNameAsAPersonWouldFindThem) {
  AddWatchedButton(AddBox(canvas, "screen"), "play");
  Group& popup = AddGroup(canvas, "popup");
  AddWatchedButton(popup, "dimmer").Stretch();
  Box& panel = AddBox(popup, "panel").Size(800).Blocking();
  AddLabel(AddWatchedButton(panel, "play").At(0, -256), "caption", {}, "Play");

  for (const char* name : {"play", "caption", "dimmer"}) {
    // Of the two nodes named "play" the one that can be reached is chosen. Tapping the caption
    // clicks the button around it, and for the dimmer a point beside the panel is found.
    Tap(Canvas::FromScreen(*FindTapPoint(name)));
  }
  EXPECT_THAT(clicks, ElementsAre("play", "play", "dimmer"));
  EXPECT_THAT(FindTapPoint("screen/play").GetError().message, HasSubstr("popup/panel"));
  // Part of a name is not enough.
  EXPECT_FALSE(FindTapPoint("lay"));

  const auto nodes = ListVisibleNodes();
  ASSERT_EQ(nodes.size(), 4u);
  EXPECT_FALSE(nodes[0].tappable);
  EXPECT_TRUE(nodes[2].tappable);
  EXPECT_EQ(nodes[2].text, "Play");
  // Centres are fractions of the picture counted from the top: 0.5 + 256 / 2048 = 0.625.
  EXPECT_EQ(nodes[2].center, Vec2(0.5f, 0.625f));

  popup.SetAlpha(0);
  EXPECT_FALSE(FindTapPoint("dimmer"));
}

}  // namespace
}  // namespace gb::ui
