/*
 * Feeds finger positions into a CornerGesture one key at a time and counts how often Track reports
 * the sequence complete.
 */
#include "ads_sdk/tester/corner_gesture.h"

#include <gmock/gmock.h>

#include "support/world_fixture.h"

namespace gb::ads {
namespace {

/// Drags through keys of a number pad: 7 is the top left, 5 the middle, and '|' lifts the finger.
int Matches(std::string_view sequence, std::string_view path) {
  CornerGesture gesture(sequence);
  int matches = 0;
  for (const char key : path) {
    if (key == '|') {
      gesture.Reset();
    } else {
      // Keys become positions from 0 to 1 with y pointing up: '7' gives (6 % 3, 6 / 3) * 0.5 = (0,
      // 1).
      matches += gesture.Track(Vec2((key - '1') % 3, (key - '1') / 3) * 0.5f);
    }
  }
  return matches;
}

TEST(CornerGesture, MatchesTheEndOfOneDrag) {
  EXPECT_EQ(Matches("TL;TR;BR", "789963"), 1);
  EXPECT_EQ(Matches("ul;ur;dr;", "1793"), 1);
  EXPECT_EQ(Matches("TL;TR;BR", "79|3"), 0);
  EXPECT_EQ(Matches("TL;TR;BR", "7913"), 0);
  // Resting in a corner counts it once, so the finger must leave and return to match it twice.
  EXPECT_EQ(Matches("TL;TL", "77"), 0);
  EXPECT_EQ(Matches("TL;TL", "757"), 1);
}

TEST(CornerGesture, ABadSequenceIsReportedAndNeverMatches) {
  const LogCapture log;
  EXPECT_EQ(Matches("TL;XX", "7931"), 0);
  EXPECT_EQ(Matches("", "7931"), 0);
  EXPECT_THAT(log.lines,
              testing::ElementsAre(testing::HasSubstr("invalid"), testing::HasSubstr("empty")));
}

}  // namespace
}  // namespace gb::ads
