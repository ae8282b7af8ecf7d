/*
 * Checks whose ad comes up when the mediation and cross-promotion share the videos, interstitials
 * and banners. Remote values set the rotation, StartWith brings the SDK up with the shipped
 * cross-promotion nodes, and Sources then shows and closes ads, writing one letter for each.
 * Outcomes are read apart through Heard, since the game must hear the same whichever source
 * played.
 */
#include <gmock/gmock.h>

#include "ads_sdk/ads_fixture.h"
#include "crosspromo/register_types.h"

namespace gb {
namespace {

/// Ads are written as letters: 'm' for the mediation's, 'c' for cross-promotion's, '-' for none.
class RotationTest : public AdsTest {
 protected:
  void StartWith(const platform::SdkTexts& remote) {
    Vorlen::CrossPromo::RegisterTypes();
    ServeRemote(remote);
    StartSdk(ShippedNode("CrossPromo"), ShippedNode("CrossPromo.Ploxa"),
             ShippedNode("CrossPromoWaterfallSourceConfigNode"));
    FinishEverything();
    // The start's own event is taken here, so that tests hear their ads alone.
    Heard();
  }

  void FinishEverything() {
    // Frames and requests alternate because a finished download may start work in the next frame,
    // which may in turn make a request.
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
      Step();
      FinishRequests();
    }
  }

  char SourceOf(const char* nodeName) {
    for (const ui::VisibleNode& node : ui::ListVisibleNodes()) {
      if (node.name == nodeName) {
        // Both sources name their close buttons and banners alike, so the path tells them apart:
        // cross-promotion draws inside testWebView.
        return Contains(node.path, "testWebView") ? 'c' : 'm';
      }
    }
    return '-';
  }

  /// Asks for that many ads, and closes each after those seconds.
  std::string Sources(void (*show)(const std::string&), int count, double seconds = 0) {
    std::string sources;
    for (int i = 0; i < count; ++i) {
      show("Any");
      FinishEverything();
      sources += SourceOf("adClose");
      if (sources.back() != '-') {
        RunFor(seconds);
        Tap("adClose");
      }
      // Outlasts the second in which a reward may still follow a close, so that the outcome is
      // settled before the next ad.
      RunFor(1.1);
      FinishEverything();
    }
    return sources;
  }
};

TEST_F(RotationTest, VideosTakeTurnsUpToTheMaximum) {
  StartWith({{"PloxaRewardedInterval", "3"}, {"PloxaRewardedMaxNumber", "2"}});
  // Every third video is cross-promotion's until the maximum of two is used up, one in this round
  // and one in the next; the last four are then all the mediation's.
  EXPECT_EQ(Sources(&DAROZ::ShowRewarded, 3, 5.5), "mmc");
  EXPECT_EQ(Heard(), "video success video success video success");
  EXPECT_EQ(Sources(&DAROZ::ShowRewarded, 3), "mmc");
  EXPECT_EQ(Heard(), "video cancel video cancel video cancel");
  EXPECT_EQ(Sources(&DAROZ::ShowRewarded, 4), "mmmm");
}

TEST_F(RotationTest, CrossPromotionStandsInButIsOfferedOnlyAfterAVideoOfTheMediation) {
  StartWith({{"PloxaInterstitialInterval", "-1"}});
  SetSwitch("ads", "empty");
  EXPECT_FALSE(DAROZ::IsRewardedReady("Any", true));
  EXPECT_EQ(Sources(&DAROZ::ShowRewarded, 1), "c");
  // With an interval of -1 cross-promotion does not stand in for a missing interstitial.
  EXPECT_EQ(Sources(&DAROZ::ShowInterstitial, 1), "-");

  SetSwitch("ads", "fill");
  EXPECT_EQ(Sources(&DAROZ::ShowRewarded, 1), "m");
  SetSwitch("ads", "empty");
  EXPECT_TRUE(DAROZ::IsRewardedReady("Any", false));
}

TEST_F(RotationTest, InterstitialsTakeTurnsAndTheBannerComesBackAfterEach) {
  StartWith({{"PloxaInterstitialInterval", "2"}});
  DAROZ::ShowBanner();
  for (const char* source : {"m", "c", "m", "c"}) {
    EXPECT_EQ(Sources(&DAROZ::ShowInterstitial, 1), source);
    EXPECT_EQ(Heard(), "interstitial close");
    EXPECT_EQ(SourceOf("adBanner"), 'm');
  }
}

TEST_F(RotationTest, BannersTakeTurnsByTheClockBeginningWithCrossPromotion) {
  StartWith({{"PloxaBannerInterval", "3"}, {"BannerRefreshTime", "4"}});
  DAROZ::ShowBanner();
  // Starting two seconds in samples the middle of each four-second turn, at 2, 6, 10, 14 and 18
  // seconds.
  RunFor(2);
  std::string sources;
  for (int turn = 0; turn < 5; ++turn) {
    sources += SourceOf("adBanner");
    RunFor(4);
    FinishRequests();
  }
  EXPECT_EQ(sources, "cmmcm");
}

TEST_F(RotationTest, AdsThatFailToShowAreDroppedAndReportOnce) {
  StartWith({{"PloxaBannerInterval", "1"}, {"PloxaRewardedInterval", "1"}});
  SetSwitch("ads", "fail");
  DAROZ::ShowBanner();
  EXPECT_EQ(Sources(&DAROZ::ShowRewarded, 2), "--");
  EXPECT_EQ(Heard(), "fail fail");

  SetSwitch("ads", "fill");
  EXPECT_EQ(Sources(&DAROZ::ShowRewarded, 1), "c");
  EXPECT_EQ(SourceOf("adBanner"), 'c');
}

TEST_F(RotationTest, ARestartDuringACrossPromotionVideoStillGivesOneOutcome) {
  StartWith({{"PloxaRewardedInterval", "1"}});
  DAROZ::ShowRewarded("Any");
  FinishEverything();
  ASSERT_TRUE(RestartCore());
  FinishEverything();
  Tap("adClose");
  FinishEverything();
  EXPECT_EQ(Heard(), "video cancel");
  EXPECT_EQ(Sources(&DAROZ::ShowRewarded, 1), "c");
}

TEST_F(RotationTest, TheBannerMakesRoomForMoreGames) {
  StartWith({});
  DAROZ::ShowBanner();
  for (const bool restarts : {false, true}) {
    DAROZ::ShowMoreGames();
    FinishEverything();
    EXPECT_EQ(SourceOf("adBanner"), '-');
    ASSERT_TRUE(!restarts || RestartCore());
    Tap("adClose");
    FinishEverything();
    EXPECT_EQ(SourceOf("adBanner"), 'm') << restarts;
  }
}

}  // namespace
}  // namespace gb
