/*
 * Tries out single widgets and layout helpers, each built by its own test in the overlay layer
 * once the intro has played. Presses, drags and runs of time drive them, and the tests read scale,
 * colour, sprite or position back from the nodes. Several cases pin down limits, such as an empty
 * scroll content, a flip book without pages or a box half outside the display.
 */
#include "interface/navigation/cameras_controller.h"
#include "interface/theme/theme.h"
#include "interface/widgets/extensions.h"
#include "interface/widgets/rect_transform_extensions.h"
#include "interface/widgets/ui_image_animation.h"
#include "interface/widgets/ui_loading_dots_controller.h"
#include "interface/widgets/ui_scroll_button.h"
#include "support/interface_fixture.h"

namespace gb::ReviviZi {
namespace {

class WidgetsTest : public InterfaceTest {
 protected:
  WidgetsTest() { PlayIntro(); }

  static Node& Top() { return Panels::Layer(InterfaceLayer::Overlays); }
};

TEST_F(WidgetsTest, ALongPressStaysDownUntilTheNextPress) {
  UIButtonScale& press = theme::AddButton(Top(), "button").Press();
  int starts = 0;
  int ends = 0;
  press.allowHold = press.allowHoldActions = press.allowHoldAndStay = true;
  press.actionOnHoldStart = [&] { ++starts; };
  press.actionOnHoldEnd = [&] { ++ends; };

  // A short tap must not count as a hold, even after more time has passed.
  Tap("button");
  RunFor(2);
  EXPECT_EQ(starts, 0);

  Press("button");
  RunFor(3);
  // The button stays held after the finger has gone; it takes the next tap to end the hold.
  LetGo();
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(press.IsAutoHeld());

  Tap("button");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(press.IsAutoHeld());
  // The callback refers to a local counter, which is gone before the fixture takes the scene down,
  // so it is cleared here.
  press.actionOnHoldEnd = nullptr;
}

TEST_F(WidgetsTest, TheAttentionEffectCannotRestartWhileItFadesOut) {
  theme::Button& button = theme::AddButton(Top(), "button");
  UIButtonNotification& attention = button.Notification();
  const ui::Gradient& highlight = *button.GetNode().Find("highlight")->Get<ui::Gradient>();
  const auto activate = [&] {
    attention.Activate(true, true, true, true, false);
    // The second of waiting also lets a running fade end, which is why the third call takes effect
    // where the second did not.
    RunFor(1);
  };
  activate();
  EXPECT_EQ(highlight.intensity, 1);
  attention.Deactivate();
  // This comes right after Deactivate, while the effect is still fading, and has to be ignored:
  // the intensity is 0 a second later.
  activate();
  EXPECT_EQ(highlight.intensity, 0);
  activate();
  EXPECT_EQ(highlight.intensity, 1);
}

TEST_F(WidgetsTest, APriceButtonIsGreyWhileThePriceIsOutOfReach) {
  theme::Button& button = theme::AddButton(Top(), "button", theme::kGreen);
  button.AddPriceListener(VirtualCurrencyType::Crystals).SetupVcNeeded(10);
  // The price is 10, so 9 is too little and exactly 10 is enough. Falling to 0 must turn the
  // button grey again.
  for (const auto& [crystals, affordable] : {std::pair{9, false}, {10, true}, {0, false}}) {
    Progression().SetCrystals(crystals);
    RunFor(0.3);
    EXPECT_EQ(button.Tint().color1 == theme::kGreen.top, affordable) << crystals;
  }
}

TEST_F(WidgetsTest, ScrollingLetsGoOfAButtonWithoutClickingIt) {
  auto& scroll = ui::AddScrollView(Top(), "scroll");
  scroll.Content().SetHeight(4000);
  bool clicked = false;
  auto& button = theme::AddButton(scroll.Content(), "button").At(ui::kTop, 0, -1024);
  button.OnClick(button, [&] { clicked = true; }).With<UIScrollButton>(scroll, button.Press());
  DragWithoutLettingGo({0.5f, 0.5f}, {0.5f, 0.3f});
  // The scale is back to 1 while the finger is still down, so scrolling itself has let the button
  // go, not the release.
  EXPECT_EQ(button.Face().GetNode().LocalScale().x, 1);
  LetGo();
  EXPECT_FALSE(clicked);
}

TEST_F(WidgetsTest, CentringOnAnItemBringsItIntoViewAndSurvivesEmptyContent) {
  auto& scroll = ui::AddScrollView(Top(), "scroll").Size(400, 1000);
  scroll.Content().SetHeight(5000);
  auto& item = ui::AddBox(scroll.Content(), "item").Size(200).At(ui::kTop, 0, -3000);
  // The item lies 3000 below the top of the content and the view is 1000 high, so it starts out of
  // sight.
  EXPECT_FALSE(RendererExtensions::IsVisibleIn(item, scroll.GetBox()));
  Extensions::CenterScrollOnItem(scroll, scroll.GetBox(), item);
  EXPECT_EQ(RendererExtensions::CountCornersVisibleIn(item, scroll.GetBox()), 4);

  // With no content there is nothing to scroll, and a share worked out as zero by zero would put
  // NaN into the position.
  scroll.Content().SetSize({0, 0});
  Extensions::CenterScrollOnItem(scroll, scroll.GetBox(), item);
  EXPECT_FALSE(std::isnan(scroll.Content().AnchoredPosition().y));
}

TEST_F(WidgetsTest, ABoxHalfOffTheScreenIsStillSeen) {
  const Camera& camera = CamerasController::Instance().CameraUi();
  // The centre lies on the left edge, so the two right corners are inside and the two left ones
  // outside. Moved 300 further left, the box of 200 has no corner left inside.
  auto& halfOff = ui::AddBox(Top(), "halfOff").Size(200).At(ui::kMiddleLeft);
  EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(halfOff, camera), 2);
  EXPECT_TRUE(RendererExtensions::IsVisibleFrom(halfOff, camera));
  auto& gone = ui::AddBox(Top(), "gone").Size(200).At(ui::kMiddleLeft, -300, 0);
  EXPECT_FALSE(RendererExtensions::IsVisibleFrom(gone, camera));
}

TEST_F(WidgetsTest, AFlipBookTurnsItsPagesAndAnEmptyOneDoesNothing) {
  auto& image = ui::AddImage(Top(), "book", "white");
  // An animation without pages sits on the same image and must neither fail nor disturb the one
  // added next.
  image.With<UIImageAnimation>(image, std::vector<ui::Sprite>{});
  auto& book = image.With<UIImageAnimation>(image, std::vector<ui::Sprite>{"coin", "key"});
  book.destroyOnEnd = true;
  // A handle can be asked whether its node still exists, which a reference cannot once the book
  // has destroyed it.
  const Handle<Node> node = image.GetNode();
  // The first page still shows after 7 steps, and by 13 both pages are through and the node is
  // gone.
  Step(7);
  EXPECT_EQ(image.GetSprite().uv, ui::Sprite("coin").uv);
  Step(6);
  EXPECT_FALSE(node);
}

TEST_F(WidgetsTest, LoadingDotsLoopUntilCancelled) {
  auto& dots = ui::AddBox(Top(), "dots").With<UILoadingDotsController>();
  const Node& first = *dots.GetNode().Children().front();
  dots.StartLoading();
  RunFor(0.91 + 0.45);
  EXPECT_EQ(first.LocalScale().x, 1);
  dots.CancelLoading();
  // Cancelling has to bring the dot down to nothing within this time.
  RunFor(0.3);
  EXPECT_EQ(first.LocalScale().x, 0);
}

TEST_F(WidgetsTest, PresetsSetAnchorsAndMoveThePivotInPlace) {
  using namespace RectTransformExtensions;
  auto& box = ui::AddBox(Top(), "box").Size(200, 100);
  SetAnchor(box, AnchorPresets::HorStretchTop, 5, -7);
  SetAnchor(box, AnchorPresets::BottomStretch, 3, 4);
  EXPECT_EQ(box.AnchorMin(), Vec2(0, 1));
  EXPECT_EQ(box.AnchorMax(), Vec2(1, 1));
  EXPECT_EQ(box.AnchoredPosition(), Vec2(3, 4));

  // A new pivot alone would shift the box, so the position has to make up for it. The small
  // tolerance allows for rounding.
  const Vec3 corner = box.WorldCorners()[0];
  SetPivotWithoutPosChange(box, PivotPresets::BottomRight);
  EXPECT_EQ(box.PivotPoint(), Vec2(1, 0));
  EXPECT_LT(glm::distance(box.WorldCorners()[0], corner), 1e-4f);
}

TEST(SplitCamelCase, KeepsAcronymsTogether) {
  EXPECT_EQ(Extensions::SplitCamelCase("ContinuousDynamic"), "Continuous Dynamic");
  // The last capital before a small letter starts the next word, so the T goes to Tracking and
  // IDFA stays whole.
  EXPECT_EQ(Extensions::SplitCamelCase("IDFATrackingID"), "IDFA Tracking ID");
}

}  // namespace
}  // namespace gb::ReviviZi
