/*
 * Checks what a canvas puts into its draw list: how many draw calls and vertices it needs, how
 * much area it covers, and what it leaves out because something opaque hides it. The fixture
 * paints into a list of its own, and the tests count its entries or add up its triangles. Loading
 * a sprite atlas from a file is checked at the end.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/render/draw_list.h"
#include "engine/ui/affine.h"
#include "engine/ui/canvas_fixture.h"
#include "support/temporary_folder.h"

namespace gb::ui {
namespace {

class PaintingTest : public CanvasTest {
 protected:
  // The result is the fixture's own list, which the next call resets; a reference kept from before
  // then shows the new picture.
  const DrawList& Paint() {
    list_.Reset(Display::Current().Size());
    canvas.Paint(canvas.GetCamera(), list_);
    return list_;
  }

  /// In square canvas units.
  float PaintedArea() {
    const DrawList& list = Paint();
    float area = 0;
    for (size_t i = 0; i < list.Indices().size(); i += 3) {
      const auto corner = [&](int n) {
        // Vertex positions run from -1 to 1 across the canvas, so half its size turns them into
        // units.
        return list.Vertices()[list.Indices()[i + n]].position * canvas.GetBox().Size() / 2.0f;
      };
      // Half the determinant of two edges is a triangle's area. Its sign depends on the winding
      // and is dropped. Overlapping triangles count twice, so a picture drawn over itself would
      // show.
      area += std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
    }
    return area;
  }

  Sprite sprite{Texture::Make(gb::Image(64, 64))};

 private:
  DrawList list_;
};

TEST_F(PaintingTest, AListOfCardsTakesTwoDrawCallsAndOnlyItsVisiblePart) {
  ScrollView& view = AddScrollView(canvas, "view");
  view.Content().With<Grid>(3, Vec2(20, 20)).FitHeight();
  for (int i = 0; i < 900; ++i) {
    AddLabel(AddImage(view.Content(), "card", sprite).Size(300), "price", {}, "5");
  }
  Step();
  EXPECT_EQ(Paint().Commands().size(), 2u);
  // A row takes 300 + 20 units, so at most 7 rows of 3 cards show in 2048. A card has an image and
  // one digit, with 4 vertices each.
  EXPECT_LE(Paint().Vertices().size(), 7u * 3 * 2 * 4);

  // What covers a text must not be drawn before it.
  AddImage(canvas, "popup", sprite).Size(900);
  EXPECT_EQ(Paint().Commands().size(), 3u);
}

TEST_F(PaintingTest, EveryKindOfImageCoversExactlyItsShare) {
  Sprite bordered = sprite;
  bordered.border = Edges::All(30);
  // The sprite is square, so keeping its aspect in 400 x 200 leaves 200 x 200, which is half.
  // Moved by 100, the image loses a quarter of its width to the window's mask.
  const std::pair<std::function<void(Image&)>, float> cases[] = {
      {[&](Image& image) { image.SetSprite(bordered); }, 1},
      {[&](Image& image) { image.DetailScale(5).SetSprite(bordered); }, 1},
      {[&](Image& image) { image.Filled(Image::Fill::FromTop, 0.1f).SetSprite(bordered); }, 0.1f},
      {[](Image& image) { image.Tiled(); }, 1},
      {[](Image& image) { image.KeepAspect(); }, 0.5f},
      {[](Image& image) { image.Filled(Image::Fill::Clockwise, 0.375f); }, 0.375f},
      {[](Image& image) { image.At(100, 0); }, 0.75f},
      {[](Image& image) { image.With<Group>(0); }, 0},
  };
  Box& window = AddBox(canvas, "window").Size(400, 200).Masked();
  for (const auto& [setUp, share] : cases) {
    Image& image = AddImage(window, "image", sprite).Size(400, 200);
    setUp(image);
    EXPECT_NEAR(PaintedArea() / (400 * 200), share, 1e-3);
    // Hidden so that the next area holds the next image alone.
    image.Hide();
  }
  AddFill(window.Size(200).Masked(100), "disc");
  // A corner radius of 100 turns the window of 200 into a disc, whose area over the squared radius
  // is pi.
  EXPECT_NEAR(PaintedArea() / (100 * 100), kPi, 0.02);
}

TEST_F(PaintingTest, WhatAnOpaqueScreenHidesIsNotDrawn) {
  AddImage(canvas, "hidden", sprite);
  AddImage(canvas, "lifted", sprite).GetBox().SetSortingOrder(1);
  Group& screen = AddGroup(canvas, "screen");
  AddFill(screen, "backdrop").Shaded(kWhite, kBlack);
  EXPECT_TRUE(canvas.CoversPicture());
  // One quad for the backdrop and one for the lifted image, whose sorting order puts it above the
  // screen.
  EXPECT_EQ(Paint().Vertices().size(), 2u * 4);

  screen.SetAlpha(0.99f);
  EXPECT_FALSE(canvas.CoversPicture());
  // An inset of one unit opens a gap at the edge, so the hidden image has to be drawn again.
  screen.Inset(0, 1).SetAlpha(1);
  EXPECT_EQ(Paint().Vertices().size(), 3u * 4);
}

TEST_F(PaintingTest, AnAtlasGivesUnitsAndNamesItsDamage) {
  test::TemporaryFolder folder;
  const std::string path = folder.Path() + "/atlas.txt";
  gb::Image(200, 100).SavePng(folder.Path() + "/page.png").OrThrow();
  WriteFile(path, "page page.png 200 100\nsprite good 20 10 40 30 2 8 6 4 2\nsprite bad 1 2\n")
      .OrThrow();

  EXPECT_THAT(SpriteLibrary::Current().LoadAtlas(path).GetError().message,
              testing::HasSubstr("atlas.txt is damaged at line 3"));
  const Sprite good("good");
  EXPECT_EQ(good.size, Vec2(20, 15));
  EXPECT_EQ(good.border, (Edges{4, 3, 2, 1}));
  // 20 / 200 in x, and the far edge of the rectangle, (10 + 30) / 100, in y.
  EXPECT_EQ(good.uv.min, Vec2(0.1f, 0.4f));
}

}  // namespace
}  // namespace gb::ui
