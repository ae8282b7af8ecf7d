/*
 * Pins down the edge cases of the base value types: numbers and their texts, UTF-8, ordered maps,
 * dates, the clock, angles, colours and web addresses. Literal inputs are compared with literal
 * results. The time zone and the clock belong to the whole process, so the clock tests begin with
 * a reset of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "base/clock.h"
#include "base/color.h"
#include "base/date_time.h"
#include "base/math.h"
#include "base/number.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "base/url.h"

namespace gb {
namespace {

TEST(Number, ParsesOnlyWholeFiniteTexts) {
  EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
  EXPECT_EQ(ParseNumber<float>("-1.5e2"), -150.0f);
  // 2147483648 is one more than an int holds: parsing refuses it, where the conversions below
  // clamp.
  for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) {
    EXPECT_FALSE(ParseNumber<int>(text)) << text;
  }
  EXPECT_FALSE(ParseNumber<float>("nan"));
}

TEST(Number, ConversionsSaturateAndHalvesPrintUpwards) {
  EXPECT_EQ(Truncate<int>(3e9f), INT32_MAX);
  EXPECT_EQ(Truncate<std::int64_t>(-1e30), INT64_MIN);
  EXPECT_EQ(Truncate<int>(std::nanf("")), 0);
  EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
  // The double nearest to 1.005 lies just below it, so rounding its exact binary value would give
  // 1.00. In the next line the carry reaches 100.0, whose zero is dropped.
  EXPECT_EQ(FormatDecimal(1.005, 2), "1.01");
  EXPECT_EQ(FormatDecimal(99.96, 1), "100");
}

TEST(Text, Utf8RoundTripsAndSurvivesGarbage) {
  const std::string text = "aé€😀";
  EXPECT_EQ(DecodeUtf8(text), U"aé€😀");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  // Each bad byte gives one replacement character: two for the overlong C0 80, two for the
  // three-byte sequence that breaks off after E2 82.
  EXPECT_EQ(DecodeUtf8("\xC0\x80x\xE2\x82"), U"\uFFFD\uFFFDx\uFFFD\uFFFD");
}

TEST(OrderedMap, KeepsItsOrderThroughReplacementAndRemoval) {
  OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
  // Setting a key that is there keeps its place, while "c", removed and added again, goes to the
  // end.
  map.Set("a", 4);
  map.Remove("c");
  map["c"] = 5;
  EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(*map.Find("b"), 3);
}

TEST(DateTime, LocalMidnightsHoldAcrossADaylightSavingChange) {
  setenv("TZ", "Europe/Warsaw", 1);
  tzset();
  const DateTime noon = *DateTime::ParseIso("2030-03-30T12:00:00Z");
  EXPECT_EQ(noon, DateTime::FromUnixSeconds(1'901'102'400));
  // Summer time begins on 31 March 2030. Midnight of the 31st is still UTC+1, so 23:00Z the day
  // before; midnight of 1 April is UTC+2, so 22:00Z. The two lie 23 hours apart.
  const DateTime midnight = noon.ToLocal().Date();
  EXPECT_EQ(midnight.AddDays(1).ToUtc().ToIso(), "2030-03-30T23:00:00Z");
  EXPECT_EQ(midnight.AddDays(2).ToUtc().ToIso(), "2030-03-31T22:00:00Z");
  EXPECT_EQ(noon.AddDays(1e30).ticks, DateTime::kMaxTicks);
  EXPECT_FALSE(DateTime::ParseIso("2030-02-30T12:00:00Z"));
}

TEST(Clock, UptimeMovesWithRealTimeAloneWhateverTheWallClockDoes) {
  for (const bool simulated : {true, false}) {
    Clock::Reset(simulated ? std::optional(DateTime::FromUnixSeconds(1'901'102'400))
                           : std::nullopt);
    const DateTime wall = Clock::UtcNow();
    Clock::ShiftWallClock(TimeSpan::FromDays(-40));
    EXPECT_LT(Clock::Uptime(), TimeSpan::FromSeconds(1)) << simulated;
    Clock::PassTime(TimeSpan::FromHours(2));
    Clock::BeginFrame(0.5);
    EXPECT_GE(Clock::Uptime(), TimeSpan::FromHours(2)) << simulated;
    EXPECT_LT(Clock::Uptime(), TimeSpan::FromHours(2) + TimeSpan::FromSeconds(2)) << simulated;
    if (simulated) {
      // Only these calls move a simulated clock, so the sum is exact.
      EXPECT_EQ(Clock::UtcNow() - wall,
                TimeSpan::FromHours(2) + TimeSpan::FromSeconds(0.5) - TimeSpan::FromDays(40));
    }
  }
  Clock::Reset();
}

TEST(Clock, TheBootClockRunsOnWithTheUptimeFromWhereItWasSet) {
  Clock::Reset(DateTime::FromUnixSeconds(1'901'102'400));
  const std::string ownBoot = Clock::BootId();
  EXPECT_EQ(Clock::BootClock(), TimeSpan{});
  Clock::Reset(DateTime::FromUnixSeconds(1'901'102'400));
  EXPECT_NE(Clock::BootId(), ownBoot);

  // 100 + 20 + 0.5 seconds give 120.5; the 40 days taken off the wall clock do not count.
  Clock::SetBoot({"b1", TimeSpan::FromSeconds(100)});
  Clock::ShiftWallClock(TimeSpan::FromDays(-40));
  Clock::PassTime(TimeSpan::FromSeconds(20));
  Clock::BeginFrame(0.5);
  EXPECT_EQ(Clock::BootId(), "b1");
  EXPECT_EQ(Clock::BootClock(), TimeSpan::FromSeconds(120.5));

  Clock::Reset();
  const Clock::Boot machine = Clock::MachineBoot();
  EXPECT_EQ(Clock::BootId(), machine.id);
  EXPECT_NEAR(Clock::BootClock().TotalSeconds(), machine.time.TotalSeconds(), 1);
}

TEST(Math, EulerAnglesComeBack) {
  // The raw numbers are compared, so 270 must come back as 270 and not as the equal turn of -90.
  for (const Vec3 angles : {Vec3(50, 270, 10), Vec3(300, 20, 200), Vec3(90, 45, 0)}) {
    EXPECT_NEAR(glm::distance(EulerAnglesOf(Euler(angles)), angles), 0, 0.01);
  }
}

TEST(Color, ParsesShortAndLongForms) {
  EXPECT_EQ(Color::Parse("#f80")->ToHex(), "FF8800");
  // Red takes the lowest byte, then come green, blue and alpha: 10, 20, 30 and 00 pack to
  // 0x00302010.
  EXPECT_EQ(Color::Parse("10203000")->Pack(), 0x00302010U);
  EXPECT_FALSE(Color::Parse("#12345g"));
}

TEST(Url, OnlyKnownSchemesPass) {
  EXPECT_TRUE(IsWebUrl("HTTPS://a/b"));
  EXPECT_TRUE(IsOpenableUrl("market://details?id=x"));
  for (const char* url : {"file:///etc/passwd", "a/http://b", " http://a", ""}) {
    EXPECT_FALSE(IsOpenableUrl(url)) << url;
  }
}

TEST(Url, ParametersGoIntoTheQueryBeforeAnyFragmentEncoded) {
  const std::initializer_list<UrlParameter> ours = {{"id", "id&evil=1"},
                                                    {"name", "my game #2 & co.png"}};
  const std::string added = "id=id%26evil%3D1&name=my%20game%20%232%20%26%20co.png";
  // A question mark after the hash belongs to the fragment, and a query that already ends in "?"
  // or "&" gets no second separator.
  for (const auto& [url, expected] : {
           std::pair("https://a/t", "https://a/t?" + added),
           {"https://a/t#frag", "https://a/t?" + added + "#frag"},
           {"https://a/t?x=1#frag?y", "https://a/t?x=1&" + added + "#frag?y"},
           {"https://a/t?", "https://a/t?" + added},
           {"https://a/t?x=1&", "https://a/t?x=1&" + added},
       }) {
    EXPECT_EQ(WithQueryParameters(url, ours), expected) << url;
  }
  EXPECT_EQ(WithQueryParameters("https://a/t?x#f", {}), "https://a/t?x#f");
  EXPECT_EQ(WithQueryParameters("https://a/t", {{"n", "Über Spiel"}}),
            "https://a/t?n=%C3%9Cber%20Spiel");
}

}  // namespace
}  // namespace gb
