/*
 * Puts the same lengths of time through four formatters side by side, because each has its own
 * rule for when smaller units are dropped.
 */
#include "screens/popups/duration_texts.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

TEST(DurationTexts, NoBoundaryReadsAsZero) {
  struct Case {
    int seconds;
    const char* offline;
    const char* refill;
    const char* autoShred;
    const char* bonus;
  };
  // At 49 hours they differ most: 2 * 24 + 1 gives "2d 1h", the refill text stops at hours, and
  // the last two stay in minutes, 49 * 60 = 2940.
  const Case cases[] = {
      {45, "0m", "45s", "45s", "0m 45s"},
      {60, "1m", "1m", "1m", "1m"},
      {90, "1m", "1m", "1m 30s", "1m 30s"},
      {9 * 60 + 20, "9m", "9m", "9m 20s", "9m"},
      {3600, "1h 0m", "1h 0m", "60m", "60m"},
      {90 * 60, "1h 30m", "1h 30m", "90m", "90m"},
      {49 * 3600, "2d 1h", "49h 0m", "2940m", "2940m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OfflineTimeText(TimeSpan::FromSeconds(c.seconds)), c.offline);
    EXPECT_EQ(RefillTimeText(TimeSpan::FromSeconds(c.seconds)), c.refill);
    EXPECT_EQ(AutoShredTimeText(c.seconds), c.autoShred);
    EXPECT_EQ(BonusDurationText(c.seconds), c.bonus);
  }
}

}  // namespace
}  // namespace gb
