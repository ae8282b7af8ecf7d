/*
 * Reports ad impressions with a revenue and follows them to the impression collector and to the
 * milestone events of the analytics, social and attribution services. Unsent records are kept in
 * the preference MP_IMP_LIST, which is gone once the queue is empty. The sum so far is kept in
 * ZP_LIFETIME_REVENUE and decides which milestones are new. The tests set preferences and remote
 * values before StartSdk, which picks them up.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "ads_sdk/ads_fixture.h"

namespace gb {
namespace {

using standins::ServerRequest;
using standins::ServerResponse;
using testing::ElementsAre;
using testing::IsEmpty;

class RevenueTest : public AdsTest {
 protected:
  static void Earn(std::optional<double> revenue, const char* placement = "Any") {
    Mediation().ReportImpression("interstitial", placement, revenue);
  }

  std::vector<std::string> Collected(const char* field) {
    FinishRequests();
    return Calls("impressionCollector", "/impressions/send-data/ironsource/v1", field);
  }

  std::vector<std::string> Milestones(const char* service, const char* call) {
    std::vector<std::string> events = Calls(service, call, "event");
    std::erase_if(events, [](const std::string& name) { return !name.starts_with("ad_revenue"); });
    return events;
  }
};

TEST_F(RevenueTest, PaidImpressionsReachTheCollectorInOrder) {
  StartSdk();
  Earn(0.01, "first");
  Earn(std::nullopt, "unpaid");
  // Impressions may be reported from another thread; joining it fixes the order that the check
  // below expects.
  std::thread([] { Earn(0.02, "second"); }).join();
  Step();

  EXPECT_THAT(Collected("placement"), ElementsAre("first", "second"));
  EXPECT_EQ(Collected("event_timestamp")[0], "1893492000");
  EXPECT_EQ(Collected("app_id")[0], "com.vorlen.grinderbay");
  EXPECT_FALSE(platform::Prefs().HasKey("MP_IMP_LIST"));
}

TEST_F(RevenueTest, AFailingCollectorIsRetriedAfterEverLongerWaitsAndNothingIsLost) {
  std::atomic<int> attempts = 0;
  Server().Post("/impressions/*", [&](const ServerRequest&) {
    return ++attempts <= 3 ? ServerResponse{.status = 503}
                           : ServerResponse::Json(R"({"status":"ok"})");
  });
  StartSdk();
  Earn(0.01);
  Earn(0.01);
  FinishRequests();
  // The queue must be saved by the time the first attempt has failed, not merely set.
  EXPECT_FALSE(platform::Prefs().HasUnsavedChanges());

  // 1, 8 and 27 are the cubes of 1, 2 and 3: the number of failures so far sets the wait.
  for (const double delay : {1, 8, 27}) {
    const double from = Clock::Time();
    ASSERT_TRUE(
        RunUntil([] { return platform::HttpClient::Current().RequestsInFlight() > 0; }, 30));
    EXPECT_NEAR(Clock::Time() - from, delay, 0.05);
    FinishRequests();
  }
  // Three failed attempts, then one that delivers the first record and one for the second.
  EXPECT_EQ(attempts, 5);
  EXPECT_FALSE(platform::Prefs().HasKey("MP_IMP_LIST"));
}

TEST_F(RevenueTest, TheSavedQueueIsSentAtTheNextStartWithoutItsDamagedEntries) {
  platform::Prefs().SetString(
      "MP_IMP_LIST", R"([{"placement":"a"}, 7, {"ad_mediation":"MoPub"}, {"placement":"b"}])");
  StartSdk();
  // The bare 7 is dropped, and the MoPub record goes to a path of its own, checked below.
  EXPECT_THAT(Collected("placement"), ElementsAre("a", "b"));
  EXPECT_EQ(Calls("impressionCollector", "/impressions/send-data/v1").size(), 1u);
}

TEST_F(RevenueTest, ARecordThatTheCollectorRefusesIsDropped) {
  Server().Post("/impressions/*", [](const ServerRequest&) {
    // An answer with the status "error" is final, unlike a 503, so the record is not sent again.
    return ServerResponse::Json(R"({"status":"error","message":"No thanks"})");
  });
  StartSdk();
  Earn(0.01);
  FinishRequests();
  EXPECT_THAT(log.lines, ElementsAre(testing::EndsWith("Server Error :: No thanks")));
  EXPECT_FALSE(platform::Prefs().HasKey("MP_IMP_LIST"));
}

TEST_F(RevenueTest, AFloorCountsWhenReachedForOneServiceAndWhenPassedForTheOthers) {
  ServeRemote({{"AF_TRACKING_IMPRESSION", "true"}, {"AF_REVENUE_WHITELIST", "x, organic ,,"}});
  StartSdk();
  Earn(0.1);
  EXPECT_THAT(Milestones("social", "logAppEvent"), ElementsAre("ad_revenue_0_10_usd"));
  EXPECT_THAT(Milestones("analytics", "logEvent"), IsEmpty());

  // The sum is now 0.35, above 0.1, 0.2 and 0.3; analytics hears of each floor, attribution just
  // of the highest.
  Earn(0.25);
  EXPECT_THAT(Milestones("analytics", "logEvent"),
              ElementsAre("ad_revenue_over_0_1", "ad_revenue_over_0_2", "ad_revenue_over_0_3"));
  EXPECT_THAT(Milestones("attribution", "sendEvent"), ElementsAre("ad_revenue_over_0_3"));
}

TEST_F(RevenueTest, MilestonesGoOnFromTheSavedRevenueAndSkipARefusedSource) {
  platform::Prefs().SetString("ZP_LIFETIME_REVENUE", "0.8");
  ServeRemote({{"FB_TRACKING_IMPRESSION", "TRUE"},
               {"FB_REVENUE_WHITELIST", "organic"},
               {"FB_REVENUE_BLACKLIST", "organic"}});
  StartSdk();
  Earn(1);
  // From 0.8 to 1.8 the sum passes just one new floor; those below 0.8 are not reported again.
  EXPECT_THAT(Milestones("analytics", "logEvent"), ElementsAre("ad_revenue_over_1"));
  EXPECT_THAT(Milestones("social", "logAppEvent"), IsEmpty());
  EXPECT_EQ(Calls("social", "logPurchase").size(), 2u);
  EXPECT_EQ(platform::Prefs().GetString("ZP_LIFETIME_REVENUE"), "1.8");
}

}  // namespace
}  // namespace gb
