/*
 * Checks where boxes and grids end up on a canvas whose height stays at 2048 units while its width
 * follows the shape of the display. Expected values follow from anchors, padding and spacing, and
 * a step lets the layout catch up after a change.
 */
#include "engine/ui/canvas_fixture.h"

namespace gb::ui {
namespace {

using LayoutTest = CanvasTest;

Vec2 Position(const Component& part) {
  return part.GetNode().LocalPosition();
}

TEST_F(LayoutTest, BoxesFollowTheirAnchorsWhenTheDisplayChangesShape) {
  Box& bar = AddBox(canvas, "bar").Dock(kTop).Size(0, 200).StretchX(50);
  Box& corner = AddBox(bar, "corner").At(kBottomRight, -60, 10).Size(100);
  // Moving the node itself, as a tween does, moves the anchored position.
  corner.GetNode().SetLocalPosition(corner.GetNode().LocalPosition() + Vec3(0, 5, 0));
  EXPECT_EQ(bar.Size(), Vec2(1052, 200));

  Display::Current().SetSize(768, 1024);
  Step();
  // A display of 768 x 1024 makes the canvas 1536 wide, less 50 on either side.
  EXPECT_EQ(bar.Size(), Vec2(1436, 200));
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-60, 15));
  // The bar's origin is the middle of its top edge, so its lower right corner is (718, -200);
  // adding (-60, 15) gives this.
  EXPECT_EQ(Position(corner), Vec2(658, -185));
}

TEST_F(LayoutTest, ABoxKeepsItsPlaceUnderANewParent) {
  Box& from = AddBox(canvas, "from").At(200, 300).Size(100);
  Box& to = AddBox(canvas, "to");
  Box& moved = AddBox(from, "moved").At(kTopLeft).Size(10);
  moved.GetNode().SetParent(to.GetNode());
  // The left edge of "from" is at 200 - 50 = 150, and that of "to", which fills the canvas, at
  // -576.
  EXPECT_NEAR(moved.AnchoredPosition().x, 150 + 576, 0.01);
  moved.GetNode().SetParent(from.GetNode());
  EXPECT_NEAR(glm::length(moved.AnchoredPosition()), 0, 0.01);
}

TEST_F(LayoutTest, AGridSkipsHiddenChildrenFitsThemAndLeavesTweensAlone) {
  Grid& grid = AddGrid(canvas, "grid", 2, {20, 10}).Size(500, 0).Padding(Edges::All(5)).FitHeight();
  std::vector<Box*> cells;
  for (int i = 0; i < 4; ++i) {
    cells.push_back(&AddBox(grid, "cell").Size(100, 50));
  }
  cells[1]->Hide();
  Step();
  // Three visible cells make two rows: 2 * 50 + 10 between them + 2 * 5 of padding.
  EXPECT_EQ(grid.GetBox().Size(), Vec2(500, 120));
  EXPECT_EQ(Position(*cells[2]), Vec2(60, 30));
  // The last cell keeps to the left column and is not centred in its row.
  EXPECT_EQ(Position(*cells[3]), Vec2(-60, -30));

  cells[3]->SetAnchoredX(999);
  Step();
  // With nothing else changed, the grid does not arrange its cells again, so a tween can move one.
  EXPECT_EQ(Position(*cells[3]).x, 999);
}

}  // namespace
}  // namespace gb::ui
