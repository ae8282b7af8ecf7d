/*
 * Tests the sprite baker by drawing one small square and probing single pixels, then the packed
 * page's index line, then the messages for faulty drawings. The scale of 2 runs through the
 * expected numbers: drawing units double into pixels.
 */
#include <gmock/gmock.h>

#include "sprites/atlas.h"

namespace gb::baker {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Square(const std::string& attributes, const std::string& fill = "#f00") {
  return "<svg viewBox=\"0 0 40 40\" data-scale=\"2\" " + attributes + ">\n" +
         "<rect x=\"10\" y=\"10\" width=\"20\" height=\"20\" fill=\"" + fill + "\"/></svg>";
}

TEST(SpriteBaker, OutlinesTheShapeAndMakesTheVariants) {
  const auto sprites =
      BakeSprites("box", Square(R"(data-outline="3" data-mask="true" data-spin="true")"), "");

  ASSERT_EQ(sprites.size(), 3u);
  const Bitmap& box = sprites[0].picture;
  EXPECT_FLOAT_EQ(box.At(40, 40).r, 1);
  // An outline of 3 units is 6 pixels and begins at pixel 14. So 16 is opaque and dark, while 10
  // is still outside and clear.
  EXPECT_FLOAT_EQ(box.At(16, 40).a, 1);
  EXPECT_LT(box.At(16, 40).r, 0.2f);
  EXPECT_FLOAT_EQ(box.At(10, 40).a, 0);

  EXPECT_EQ(sprites[1].name, "box_mask");
  EXPECT_FLOAT_EQ(sprites[1].picture.At(16, 40).g, 1);
  EXPECT_EQ(sprites[2].name, "boxSpin");
}

TEST(SpriteBaker, IndexesBordersInPixels) {
  const AtlasPage page =
      PackPage(BakeSprites("box", Square(R"(data-border="1 2 3 4")"), ""), "a.png");
  // The sprite sits at 6, 6 and is 80 pixels wide and high. Its borders 1 2 3 4 are doubled to 2 4
  // 6 8.
  EXPECT_THAT(page.index, HasSubstr("\nsprite box 6 6 80 80 2 2 4 6 8\n"));
  // The sprite's centre, 40, moved by its place on the page, 6.
  EXPECT_FLOAT_EQ(page.picture.At(46, 46).r, 1);
}

TEST(SpriteBaker, NamesTheLineAndReasonOfAFault) {
  // Borders of 20 on opposite sides use up all 40 units, which leaves nothing to stretch.
  const std::pair<std::string, const char*> cases[] = {
      {"nothing", "1: no <svg> element"},
      {"\n<svg></svg>", "2: viewBox needs 4"},
      {Square(R"(data-border="20 0 20 0")"), "1: data-border leaves no middle"},
      {Square("", "url(#silver)"), "2: no paint with id=\"silver\""},
      {Square("") + "\n<text/>", "3: <text> cannot be drawn"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { BakeSprites("box", fault.first, ""); },
                ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace gb::baker
