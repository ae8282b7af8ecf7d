#include <gmock/gmock.h>

#include "ads_sdk/ads_fixture.h"
#include "standins/sdk/attribution_stand_in.h"

namespace gb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class StartupTest : public AdsTest {
 protected:
  static standins::AttributionStandIn& Attribution() {
    return StandInFor<platform::AttributionSdk, standins::AttributionStandIn>();
  }
};

struct FailingRemoteConfig final : platform::RemoteConfigSdk {
  void Initialize(std::int64_t, std::function<void()> succeeded) override { succeeded(); }
  void Fetch(std::function<void(bool)> ended) override {
    // Posting the failure rather than calling back at once makes it arrive after Fetch has
    // returned.
    World::Current().Post(Lifetime::Forever(), [ended] { ended(false); });
  }
  Result<platform::SdkTexts> GetConfigEntries() override { return Error{"None."}; }

  // Puts this object in the place of the remote config service, so a test creates it before
  // StartSdk.
  platform::ProvidedSdk<RemoteConfigSdk> provision{this};
};

TEST_F(StartupTest, NothingStartsBeforeTheAnswerAndEverythingOnceAfterIt) {
  SetSwitch("consent", "ask");
  StartSdk();
  // Time alone must not stand in for an answer.
  RunFor(20);
  for (const standins::Call& call : outside->Calls().Take()) {
    EXPECT_THAT(call.service, testing::Not(testing::AnyOf("mediation", "attribution", "adQuality",
                                                          "moloco", "audienceNetwork")));
  }
  DAROZ::ShowRewarded("Early");
  Step();
  EXPECT_EQ(Heard(), "fail");

  Tap("consentAccept");
  Settle();
  // A restart of the core must not start things twice: one start event and one attribution start
  // remain.
  ASSERT_TRUE(RestartCore());
  Settle();
  EXPECT_EQ(Heard(), "start");
  EXPECT_EQ(Calls("attribution", "start").size(), 1u);
  EXPECT_THAT(Calls("mediation", "setConsent", "granted"), ElementsAre("True"));
  EXPECT_TRUE(DAROZ::IsRewardedReady("Any", false));
}

TEST_F(StartupTest, ANormalStartWarnsOfNothing) {
  StartSdk();
  DAROZ::ShowBanner();
  RunFor(11);
  FinishRequests();
  EXPECT_THAT(log.lines, IsEmpty());
  EXPECT_EQ(Calls("crashReporting", "setCustomKey").size(), 50u);
  EXPECT_THAT(Calls("attribution", "setAdditionalData", "cp"), ElementsAre("2.3.13.0,3.0.2.0"));
  EXPECT_THAT(Calls("analytics", "logEvent", "event"), Contains("no_tablet"));
}

TEST_F(StartupTest, ADenialKeepsAttributionOffAndIsPassedToTheAdNetworks) {
  SetSwitch("consent", "denied");
  StartSdk();
  EXPECT_EQ(Heard(), "start");
  EXPECT_THAT(Calls("attribution", "start"), IsEmpty());
  EXPECT_THAT(Calls("mediation", "setMetaData", "value"), ElementsAre("true"));
  // Moloco hears the denial as a flag that is on, not as a consent that is off.
  EXPECT_THAT(Calls("moloco", "setPrivacy", "doNotSell"), ElementsAre("True"));
  EXPECT_THAT(Calls("audienceNetwork", "setDataProcessingOptions"), IsEmpty());
}

TEST_F(StartupTest, TheRemoteOptOutStartsAttributionAnonymously) {
  SetSwitch("consent", "denied");
  ServeRemote({{"AF_ZP_ONE_TIME_OPT_OUT", "true"}});
  StartSdk();
  // Without the remote opt-out the same denial keeps attribution from starting at all, as the test
  // before shows.
  EXPECT_EQ(Calls("attribution", "start").size(), 1u);
  EXPECT_EQ(Calls("attribution", "anonymizeUser").size(), 1u);
}

TEST_F(StartupTest, AFetchThatFailedBeforeTheAnswerIsNotWaitedFor) {
  const FailingRemoteConfig remote;
  SetSwitch("consent", "ask");
  StartSdk();
  Tap("consentAccept");
  Settle();
  EXPECT_EQ(Heard(), "start");
}

TEST_F(StartupTest, TheFirstSessionWaitsItsTimeForADeepLink) {
  SetLocal({{"wait_for_deeplink", "TRUE"}, {"deeplink_wait_time", "2.5"}});
  Attribution().SetConversionData(R"({"af_status": "Non-organic", "media_source": "my-net_1"})");
  StartSdk();
  // The wait is 2.5 seconds: nothing yet at 2.2, the start by 2.7.
  RunFor(2.2);
  EXPECT_EQ(Heard(), "");
  RunFor(0.5);
  EXPECT_EQ(Heard(), "start");
  // The hyphen and the underscore of my-net_1 are dropped from the segment.
  EXPECT_THAT(Calls("mediation", "setSegment", "AdSource"), ElementsAre("mynet1"));
}

TEST_F(StartupTest, LaterSessionsWaitOnlyUntilAttributionGivesUp) {
  // A stored 0 makes this a later session.
  platform::Prefs().SetInt("DAROZ_FIRST_SESSION", 0);
  SetLocal({{"wait_for_deeplink", "TRUE"}, {"deeplink_wait_time", "60"}});
  Attribution().SetConversionData(std::nullopt);
  StartSdk();
  // The configured wait is 60 seconds, but with no conversion data the start comes between 9.5 and
  // 10.5.
  RunFor(9.5);
  EXPECT_EQ(Heard(), "");
  RunFor(1);
  EXPECT_EQ(Heard(), "start");
  EXPECT_THAT(Calls("analytics", "setUserProperty", "value"), ElementsAre("unknown"));
}

TEST_F(StartupTest, WithCustomUserIdsAttributionWaitsForOne) {
  SetLocal({{"USE_CUSTOM_USER_ID", "True"}});
  StartSdk();
  EXPECT_THAT(Calls("attribution", "start"), IsEmpty());
  DAROZ::SetCustomUserId("a");
  // A second id must not start attribution again.
  DAROZ::SetCustomUserId("b");
  EXPECT_EQ(Calls("attribution", "start").size(), 1u);
}

TEST_F(StartupTest, ARemoteValueWinsUnlessItIsEmptyAndSegmentNamesMayClash) {
  SetLocal({{"a", "local"}, {"b", "local"}});
  ServeRemote({{"a", "0"},
               {"b", ""},
               {"ironsource_custom_segment_name_1", "RAMMemory"},
               {"ironsource_custom_segment_value_1", "much"}});
  StartSdk();
  // "0" is a value like others and wins; just the empty text falls back to the local one.
  EXPECT_EQ(DAROZ::GetParameter("a"), "0");
  EXPECT_EQ(DAROZ::GetParameter("b"), "local");
  EXPECT_EQ(Calls("mediation", "init").size(), 1u);
}

TEST_F(StartupTest, ItStartsWithADamagedPropertyListAndWithoutAnyService) {
  device.WriteResource("Android/AndroidConfiguration.plist", "<plist><dict><key>a");
  EXPECT_EQ(DAROZ::GetAppId(), "");
  DAROZ::ShowInterstitial("Any");
  Step();
  StartSdk();
  // The interstitial asked for before StartSdk fails first, and the start still follows.
  EXPECT_EQ(Heard(), "interstitialFail start");
}

TEST_F(StartupTest, OnceDestroyedItStaysAwayAndVideosFail) {
  StartSdk();
  DAROZ::Instance()->GetNode().Destroy();
  Step();
  DAROZ::ShowRewarded("Any");
  Step();
  EXPECT_EQ(Heard(), "start fail");
  EXPECT_EQ(DAROZ::Instance(), nullptr);
}

}  // namespace
}  // namespace gb
