/*
 * Checks the random gift boxes and floating gift paths by seeding the shared generator, drawing
 * many times and collecting the results in sets, so that both the allowed values and their variety
 * are tested.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "base/random.h"
#include "screens/floating_gift/floating_gift_path_controller.h"
#include "screens/gifts/gift_contents.h"

namespace gb {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum GiftType;

TEST(GiftContents, HoldOnlyWhatIsInPlay) {
  EXPECT_THAT(DrawGiftContents(true, true),
              UnorderedElementsAre(FreeItem, GoldVerySmall, GoldVerySmall, GoldVerySmall, GoldSmall,
                                   GoldNormal, CrystalsVerySmall, CrystalsSmall, CrystalsNormal));
  Random::Seed(1);
  std::set<int> topCrystalBoxes;
  for (int visit = 0; visit < 20; ++visit) {
    EXPECT_EQ(std::ranges::count_if(DrawGiftContents(false, false), HoldsGold), kGiftsAmount);
    topCrystalBoxes.insert(std::ranges::count(DrawGiftContents(false, true), CrystalsNormal));
  }
  // Both counts have to turn up within the 20 visits; a board that always held the same number
  // would fail.
  EXPECT_THAT(topCrystalBoxes, ElementsAre(1, 2));
}

TEST(GiftContents, GoldRoundsHalvesToEven) {
  EXPECT_EQ(GiftAmount(GoldVerySmall, 1000), 200);
  // Half of 5 is 2.5 and goes down to 2, while half of 7 is 3.5 and goes up to 4.
  EXPECT_EQ(GiftAmount(GoldSmall, 5), 2);
  EXPECT_EQ(GiftAmount(GoldSmall, 7), 4);
  EXPECT_EQ(GiftAmount(CrystalsNormal, 5), 50);
}

TEST(FloatingGiftPath, ZigzagsFromBeyondOneEdgeToBeyondTheOther) {
  Random::Seed(1);
  std::set<size_t> lengths;
  std::set<float> starts;
  for (int flight = 0; flight < 50; ++flight) {
    const auto path = UIFloatingGiftPathController().GenerateWaypoints(800);
    lengths.insert(path.size());
    starts.insert(std::round(path.front().corner.x));
    EXPECT_EQ(path.back().corner.x, -path.front().corner.x);
    // Points two apart share a height, so the path alternates between two levels. The first pair
    // is covered too, since point 0 is level with point 2.
    for (size_t i = 2; i < path.size(); ++i) {
      EXPECT_EQ(path[i].corner.y, path[i - 2].corner.y);
      EXPECT_GE(std::abs(path[i].corner.y - path[i - 1].corner.y), 200);
    }
  }
  EXPECT_THAT(lengths, ElementsAre(5, 7, 9, 11));
  EXPECT_THAT(starts, ElementsAre(-650, 650));

  // An inverted, negative range must still give a usable path, of the shortest length seen above.
  const UIFloatingGiftPathController badBounds{.waypointsQtyMin = 0, .waypointsQtyMax = -3};
  EXPECT_EQ(badBounds.GenerateWaypoints(800).size(), 5u);
}

}  // namespace
}  // namespace gb
