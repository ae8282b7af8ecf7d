#include <gmock/gmock.h>

#include "ads_sdk/ads_fixture.h"

namespace gb {
namespace {

using testing::IsSupersetOf;

class MediationTest : public AdsTest {
 protected:
  // Emptying the outcomes and recorded calls here keeps the start itself out of what the tests
  // compare.
  MediationTest() {
    StartSdk();
    Heard();
    ForgetCalls();
  }

  std::vector<std::string> AnalyticsEvents() { return Calls("analytics", "logEvent", "event"); }
  static bool BannerIsUp() { return CanTap("adBanner"); }
};

TEST_F(MediationTest, AWatchedVideoPaysAndTheBannerMakesRoomForIt) {
  DAROZ::ShowBanner();
  Step();
  ASSERT_TRUE(BannerIsUp());

  DAROZ::ShowRewarded("WelcomeBack");
  EXPECT_FALSE(BannerIsUp());
  RunFor(5.1);
  EXPECT_TRUE(DAROZ::IsRewardedShowed());
  Tap("adClose");
  RunFor(1.1);

  EXPECT_EQ(Heard(), "video success");
  EXPECT_TRUE(BannerIsUp());
  EXPECT_THAT(AnalyticsEvents(), IsSupersetOf({"ad", "ad_video", "ad_impression"}));
  EXPECT_EQ(platform::Prefs().GetInt("daroz_showed_video"), 1);
}

TEST_F(MediationTest, AVideoClosedEarlyPaysOnlyIfItsRewardFollowsWithinASecond) {
  // The reward is raised 0.5 or 1.5 seconds after the close; the second comes when the cancel is
  // already decided and must not add a success to it.
  for (const auto& [delay, outcome] : {std::pair{0.5, "video success"}, {1.5, "video cancel"}}) {
    DAROZ::ShowRewarded("Any");
    RunFor(4.5);
    Tap("adClose");
    RunFor(delay);
    Mediation().RewardedVideoRewarded.Raise("Late");
    RunFor(1);
    EXPECT_EQ(Heard(), outcome);
  }
  EXPECT_EQ(platform::Prefs().GetInt("daroz_canceled_video"), 1);
}

TEST_F(MediationTest, AVideoThatFailsOrIsMissingFailsOnceAndCountsOnlyWhileOnline) {
  DAROZ::ShowBanner();
  Step();
  const struct {
    const char* key;
    const char* value;
    int counted;
  } cases[] = {{"ads", "fail", 1}, {"ads", "empty", 1}, {"network", "off", 0}};
  for (const auto& [key, value, counted] : cases) {
    SetSwitch(key, value);
    ForgetCalls();
    DAROZ::ShowRewarded("Any");
    // Nothing is reported from inside ShowRewarded; the failure arrives on a later step.
    EXPECT_EQ(Heard(), "");
    Settle();
    FinishRequests();
    EXPECT_EQ(Heard(), "fail") << value;
    EXPECT_EQ(std::ranges::count(AnalyticsEvents(), "ad_fail"), counted) << value;
    EXPECT_TRUE(BannerIsUp());
  }
  EXPECT_EQ(platform::Prefs().GetInt("daroz_showed_video"), 0);
}

TEST_F(MediationTest, AnInterstitialIsFollowedByTheLoadOfTheNext) {
  DAROZ::ShowInterstitial("MENU");
  Step();
  Tap("adClose");
  Step();
  EXPECT_EQ(Heard(), "interstitial close");
  EXPECT_TRUE(DAROZ::IsInterstitialReady("MENU"));

  SetSwitch("ads", "fail");
  DAROZ::ShowInterstitial("MENU");
  Settle();
  EXPECT_EQ(Heard(), "interstitialFail");
}

TEST_F(MediationTest, FailedInterstitialLoadsAreRetriedEverMoreSlowly) {
  SetSwitch("ads", "empty");
  EXPECT_FALSE(DAROZ::IsInterstitialReady("MENU"));
  EXPECT_FALSE(DAROZ::IsInterstitialReady("MENU"));
  // Were a second load already recorded, the first wait would end at once and its delay check
  // would fail.
  size_t loads = 1;
  // Each wait is the one before times the square root of two: 1.41, 2, 2.83, 4.
  for (const double delay : {1.41, 2.0, 2.83, 4.0}) {
    const double from = Clock::RealTime();
    ASSERT_TRUE(RunUntil([&] { return Calls("mediation", "loadInterstitial").size() > loads; }));
    EXPECT_NEAR(Clock::RealTime() - from, delay, 0.05);
    ++loads;
  }
}

TEST_F(MediationTest, TheBannerFollowsTheLastRequestMadeWhileItLoads) {
  DAROZ::ShowBanner();
  DAROZ::HideBanner();
  DAROZ::ShowBanner();
  Step();
  EXPECT_TRUE(BannerIsUp());

  Mediation().BannerLoadFailed.Raise("Gone");
  Step();
  DAROZ::HideBanner();
  Settle();
  EXPECT_FALSE(BannerIsUp());

  // An interstitial that closes must not bring back a banner that was hidden before it.
  DAROZ::ShowInterstitial("MENU");
  Step();
  Tap("adClose");
  EXPECT_FALSE(BannerIsUp());
}

TEST_F(MediationTest, WithAdsOffOnlyRewardedVideosAreShown) {
  DAROZ::DisableAds(true);
  DAROZ::ShowBanner();
  DAROZ::ShowInterstitial("MENU");
  Settle();
  EXPECT_FALSE(BannerIsUp());
  DAROZ::ShowRewarded("Any");
  Step();
  EXPECT_EQ(Heard(), "video");
  EXPECT_EQ(platform::Prefs().GetInt("DAROZ_NO_ADS"), 1);
}

}  // namespace
}  // namespace gb
