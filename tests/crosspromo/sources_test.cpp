/*
 * Checks how queue answers become ads: when a source may ask, how often it repeats a failed
 * request, which answers it accepts, and how it turns an item into a waterfall entry with tracking
 * addresses. Most tests install an answer on the local server, start the service with a
 * configuration patch and then read recorded calls or ad availability. The empty patch keeps the
 * default source, while kPloxa selects another by class name. Handlers have to be in place before
 * Start, because the first request is made there.
 */
#include <atomic>

#include "crosspromo/cross_promo_fixture.h"
#include "crosspromo/sources/ad_destinations.h"
#include "crosspromo/sources/advertising_identifier.h"
#include "crosspromo/sources/cross_promo_protocol.h"
#include "crosspromo/sources/cross_promo_waterfall_source.h"
#include "crosspromo/sources/server_query.h"
#include "crosspromo/web_view/web_view_ads.h"

namespace gb::Vorlen::CrossPromo {
namespace {

constexpr std::string_view kPloxa =
    R"({"CrossPromo": {"waterfallsSource": "Vorlen.CrossPromo.Ploxa.PloxaWaterfallSource"}})";

class SourcesTest : public CrossPromoTest {
 protected:
  /// How often a source asks within ten seconds when it always gets that answer.
  int Attempts(std::string_view patch, const ServerResponse& answer) {
    // The handlers share ownership of the counter, since the server still holds them after this
    // function has returned.
    const auto requests = std::make_shared<std::atomic<int>>();
    // Both queue paths feed one counter, so the same helper measures either source.
    for (const char* path : {kQueuePath, "/api/queue"}) {
      Server().Post(path, [=](const ServerRequest&) { return ++*requests, answer; });
    }
    Start(patch);
    // Three rounds of 3.1 seconds make 9.3 seconds. Settle after each round lets a repeated
    // request finish before the clock moves on.
    for (int wait = 0; wait < 3; ++wait) {
      RunFor(3.1);
      Settle();
    }
    return *requests;
  }
};

TEST_F(SourcesTest, AsksOnlyAfterConsentAndThenHasEveryFormat) {
  SetSwitch("consent", "ask");
  Start();
  EXPECT_THAT(Calls("crossPromoServer", kQueuePath), IsEmpty());

  TapOnPage("consentAccept");
  ASSERT_THAT(Calls("crossPromoServer", kQueuePath), SizeIs(1));
  EXPECT_NE(Calls("crossPromoServer", kQueuePath, "idfa")[0], kDefaultIdfa);
  EXPECT_THAT(Calls("crossPromoServer", kQueuePath, "adUnits"),
              ElementsAre(R"(["banner","embedded","rewarded","interstitial","interactiveIcons"])"));
  // The cast walks the AdUnit values 0 to 5, so this bound depends on the size and numbering of
  // the enum.
  for (int unit = 0; unit < 6; ++unit) {
    EXPECT_TRUE(Service().IsAdAvailable(static_cast<AdUnit>(unit))) << unit;
  }
  // Availability belongs to a placement: the banner that is ready in the default one is not
  // offered in "menu".
  EXPECT_FALSE(Service().IsAdAvailable(AdUnit::Banner, "menu"));
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SourcesTest, ARefusalSendsNoIdentifier) {
  SetSwitch("consent", "denied");
  Start();
  // The second start swaps the source, so one test covers the request of both servers. Each must
  // have sent the default identifier exactly once.
  Start(kPloxa);
  EXPECT_THAT(Calls("crossPromoServer", kQueuePath, "idfa"), ElementsAre(kDefaultIdfa));
  EXPECT_THAT(Calls("ploxaServer", "/api/queue", "idfa"), ElementsAre(kDefaultIdfa));
}

TEST_F(SourcesTest, AFailingServerCostsOnlyTheAds) {
  // The number is the expected count of requests. A 503 may pass, so it is tried three times; a
  // 400, an empty 204 and a body that cannot be used are final after one. The last body is valid
  // JSON with nulls, a number and an empty list where objects belong, and must neither throw nor
  // yield a banner.
  const std::pair<ServerResponse, int> cases[] = {
      {{.status = 503}, 3},
      {{.status = 400}, 1},
      {{.status = 204}, 1},
      {{.body = "<html>sorry</html>"}, 1},
      {{.body = R"({"queues": [null, 7, {"adUnit": "banner", "queue": [{"assets": [[]]}]}],
                    "queueAdUnits": {"banners": [null]}})"},
       1},
  };
  for (const std::string_view source : {std::string_view("{}"), kPloxa}) {
    for (const auto& [answer, attempts] : cases) {
      EXPECT_EQ(Attempts(source, answer), attempts) << answer.status;
      EXPECT_FALSE(Service().IsAdAvailable(AdUnit::Banner));
    }
  }
  EXPECT_THAT(log.lines, testing::Not(Contains(HasSubstr("Unhandled"))));
}

TEST_F(SourcesTest, AQueueAnswerIsTakenOnlyWholeAndFromTheServerAsked) {
  // Another host, to which a redirect would carry the request's advertising id.
  standins::LocalServer elsewhere;
  std::atomic<int> elsewhereReached = 0;
  const auto count = [&](const ServerRequest&) {
    return ++elsewhereReached, ServerResponse::Json("{}");
  };
  elsewhere.Post("/*", count);
  elsewhere.Get("/*", count);
  elsewhere.Start().OrThrow();
  std::vector<ServerResponse> redirects;
  for (const int status : {301, 302, 303, 307, 308}) {
    redirects.push_back({.status = status,
                         .headers = {{"Location", "http://" + elsewhere.Address() + kQueuePath}}});
  }
  // A redirect counts as a failed attempt, like the 503 above: three requests reach the server
  // that was asked and none reaches the other host.
  for (const ServerResponse& redirect : redirects) {
    for (const std::string_view source : {std::string_view("{}"), kPloxa}) {
      EXPECT_EQ(Attempts(source, redirect), 3) << redirect.status;
      EXPECT_FALSE(Service().IsAdAvailable(AdUnit::Banner));
    }
  }
  EXPECT_EQ(elsewhereReached, 0);

  // Doubled braces are literal ones for fmt, and {0} puts the same game id into both the product
  // and its click target.
  const std::string whole = fmt::format(
      R"({{"productId": "com.vorlen.grinderbay", "queues": [{{"adUnit": "banner", "queue": [{{
          "productName": "Comet Courier", "productId": "{0}",
          "assets": [{{"url": "http://services.localhost/promo/comet-banner.png",
                       "adUnitFormat": "sdBannerFormat", "assetId": "comet-banner"}}],
          "clickTargets": {{"googlePlay": {{"bundleId": "{0}", "useDefaultPage": false}}}}}}]}}]}})",
      kComet);
  // Cut 0 is the control that must give a banner. Cut 1 drops just the closing brace, after the
  // complete queue has been read, so a parser that kept what it had so far would fail here.
  for (const size_t cut : {0, 1, 2, 30, 100}) {
    Attempts("{}", ServerResponse::Json(whole.substr(0, whole.size() - cut)));
    EXPECT_EQ(Service().IsAdAvailable(AdUnit::Banner), cut == 0) << cut;
  }
}

TEST_F(SourcesTest, OnlyPloxaAsksAgainWhenNoAnswerComes) {
  for (const bool isPloxa : {false, true}) {
    // The network is off during Start alone, so the first request gets no answer at all. That
    // differs from a 503, which both sources repeat: here the default source gives up, and only
    // Ploxa has a banner after 3.1 seconds.
    SetSwitch("network", "off");
    Start(isPloxa ? kPloxa : "{}");
    SetSwitch("network", "on");
    RunFor(3.1);
    Settle();
    EXPECT_EQ(Service().IsAdAvailable(AdUnit::Banner), isPloxa);
  }
}

TEST_F(SourcesTest, ConvertsAnItemForTheDevicesStore) {
  // Emulating the store makes the result independent of the platform on which the test runs.
  Start(R"({"CrossPromoWaterfallSourceConfigNode":
            {"emulateTargetStore": true, "emulatedTargetStore": "AmazonApps"}})");
  // The item has a page for the rewarded format but none for the interstitial one. The page's
  // format is written in capitals because format names are matched without regard to case.
  auto item = Json::DeserializeFromString<WaterfallSource::QueueItem>(R"({
      "assets": [{"url": "v", "adUnitFormat": "videoRewardedFormat", "assetId": "a1",
                  "originalName": "v.mp4"},
                 {"url": "h", "adUnitFormat": "HTMLREWARDEDFORMAT"},
                 {"url": "i", "adUnitFormat": "videoInterstitialFormat"}],
      "clickTargets": {"googlePlay": {"bundleId": "play"}, "amazonStore": {"bundleId": "amz"}},
      "analytics": {"onImpression": [{"uri": "https://t.example/i"}],
                    "onClick": [{"uri": "https://t.example/c?k=1"}]}})");
  // The cast to a reference throws std::bad_cast if the configured source is of another type, so
  // the test cannot go on with a wrong one.
  const auto& source =
      dynamic_cast<WaterfallSource::CrossPromoWaterfallSource&>(*Service().WaterfallsSource());

  const auto entry = source.ConvertToWaterfallEntry(item, AdUnit::Rewarded);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->hostAssetUrl, "h");
  EXPECT_EQ(entry->info.promotedAppId, "amz");
  EXPECT_EQ(entry->info.vendorBundleId, "com.amazon.venezia");
  // The identifiers come from the video asset, not from the page. The impression address has no
  // query, so they start with "?"; the click address already has k=1, so they are joined with "&".
  EXPECT_THAT(entry->info.impressionTrackingUrls,
              ElementsAre("https://t.example/i?af_ad_id=a1&af_ad=v.mp4"));
  EXPECT_THAT(entry->info.clickTrackingUrls,
              ElementsAre("https://t.example/c?k=1&af_ad_id=a1&af_ad=v.mp4"));
  EXPECT_FALSE(source.ConvertToWaterfallEntry(item, AdUnit::Interstitial)) << "it has no page";
  EXPECT_FALSE(source.ConvertToWaterfallEntry(item, AdUnit::Banner));

  // The emulated store is a preference: without an Amazon target the Google Play one is used, and
  // an item with no target at all gives no entry.
  item.clickTargets.amazonStore.reset();
  EXPECT_EQ(source.ConvertToWaterfallEntry(item, AdUnit::Rewarded)->info.bundleId, "play");
  item.clickTargets.googlePlay.reset();
  EXPECT_FALSE(source.ConvertToWaterfallEntry(item, AdUnit::Rewarded));
}

TEST_F(SourcesTest, TheServerReceivesEveryParameterOfATrackingAddress) {
  Start();
  const auto& source =
      dynamic_cast<WaterfallSource::CrossPromoWaterfallSource&>(*Service().WaterfallsSource());
  const std::string track = "http://services.localhost/track/impression";
  const struct {
    std::string uri;
    std::string assetId;
    std::string originalName;
    std::string game;
  } rows[] = {
      {track + "#frag", "id&evil=1", "my game #2 & co.png", ""},
      {track + "?game=g#frag?x=1", "a1", "v.mp4", "g"},
      {track + "?game=g&", "a 1+2", "Über Spiel.mp4", "g"},
      {track + "?", "a%20b", "?#&=", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.uri);
    ForgetCalls();
    WaterfallSource::QueueItem item;
    item.assets = {{.url = "v",
                    .adUnitFormat = "videoRewardedFormat",
                    .assetId = row.assetId,
                    .originalName = row.originalName},
                   {.url = "h", .adUnitFormat = "htmlRewardedFormat"}};
    item.clickTargets.googlePlay = {.bundleId = "play"};
    item.analytics = {.onImpression = {{.uri = row.uri}}};
    const auto entry = source.ConvertToWaterfallEntry(item, AdUnit::Rewarded);
    ASSERT_TRUE(entry);
    Service().ExecuteImpression(AdUnit::Rewarded, entry->info, false);
    Settle();
    EXPECT_THAT(Calls("crossPromoServer", "/track/impression", "af_ad_id"),
                ElementsAre(row.assetId));
    EXPECT_THAT(Calls("crossPromoServer", "/track/impression", "af_ad"),
                ElementsAre(row.originalName));
    // A parameter that was not sent reads as an empty string, which is what the rows without a
    // game expect.
    EXPECT_THAT(Calls("crossPromoServer", "/track/impression", "game"), ElementsAre(row.game));
    for (const platform::SdkValues& query : Calls("crossPromoServer", "/track/impression")) {
      EXPECT_EQ(query.size(), row.game.empty() ? 2 : 3) << "no parameter but ours and the server's";
    }
  }

  // More Games adds nothing to the server's addresses.
  DisplayedAdInfo info;
  WaterfallSource::ApplyAnalytics({.onClick = {{track + "?game=g"}}, .onImpression = {{track}}}, {},
                                  info);
  EXPECT_THAT(info.clickTrackingUrls, ElementsAre(track + "?game=g"));
  EXPECT_THAT(info.impressionTrackingUrls, ElementsAre(track));
}

TEST_F(SourcesTest, EachMoreGamesReplyReplacesTheLastAndMayLeaveMapsOut) {
  struct Controller final : IMoreGamesController {
    void SetMoreGamesData(const std::string&, MoreGamesAdInfos adInfos) override {
      games = adInfos.Keys();
    }
    std::vector<std::string> games;
  } controller;
  Start();
  WaterfallSource::MoreGamesWaterfallSource source(
      Core::Config().GetConfigNode<WaterfallSource::SourceConfig>(
          WaterfallSource::SourceConfig::kConfigNodeKey));
  // The source reports to this controller by reference. The controller is declared first and is
  // therefore destroyed after the source.
  source.AttachController(controller);

  // The order matters, because each expectation builds on the reply before it. A null target is
  // left out, an unreadable reply keeps "b", and a valid but empty one clears the list.
  const std::pair<const char*, std::vector<std::string>> replies[] = {
      {R"({"clickTargets": {"a": {"googlePlay": {"bundleId": "a"}}, "storeless": null}})", {"a"}},
      {R"({"clickTargets": {"b": {"googlePlay": {"bundleId": "b"}}}, "analytics": null})", {"b"}},
      {"<html>", {"b"}},
      {"{}", {}},
  };
  for (const auto& [reply, games] : replies) {
    Server().Post("/api/runtime/MoreGamesQueue",
                  [body = reply](const ServerRequest&) { return ServerResponse::Json(body); });
    source.QueryForMoreGames("app", kDefaultIdfa);
    Settle();
    EXPECT_EQ(controller.games, games) << reply;
  }
}

TEST_F(SourcesTest, PloxaWorksByConfigurationAlone) {
  Start(kPloxa);
  EXPECT_THAT(Calls("ploxaServer", "/api/queue", "adUnits"),
              ElementsAre(R"(["banner","video","interstitial","rewarded"])"));
  EXPECT_FALSE(Service().IsAdAvailable(AdUnit::MoreGames));

  Service().GetAd<Interstitial>()->Show();
  Settle();
  EXPECT_THAT(Calls("ploxaServer", "/api/event", "promotedAppId"), ElementsAre(kComet));
  TapOnPage("adAction");
  EXPECT_THAT(Opened(), ElementsAre(std::string("market://details?id=") + kComet));
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SourcesTest, WithoutASourceThereAreNoAds) {
  // The named class exists but is no waterfall source. The service then does not run and GetAd
  // gives null, yet the core must still be able to restart.
  Start(R"({"CrossPromo": {"waterfallsSource": "Vorlen.CrossPromo.DefaultClickTarget"}})");
  EXPECT_EQ(CrossPromoService::Running(), nullptr);
  EXPECT_EQ(Service().GetAd(AdUnit::Banner), nullptr);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("not assignable to IWaterfallsSource")));
  EXPECT_TRUE(RestartCore());
}

TEST_F(SourcesTest, ARestartAtAnyMomentLeavesAWorkingService) {
  Start();
  // Every round lets one more frame pass than the last before the next restart comes: none, then
  // one, up to ten. The restarts thus interrupt start-up at different stages, with an impression
  // still under way.
  for (int frames = 0; frames < 12; ++frames) {
    Service().ExecuteImpression(
        AdUnit::Banner, {.impressionTrackingUrls = {"http://services.localhost/track/x"}}, false);
    ASSERT_TRUE(RestartCore());
    for (int frame = 0; frame < frames; ++frame) {
      // Waiting for transfers before the step ties progress to the frame count instead of the
      // speed of the network.
      platform::HttpClient::Current().WaitForTransfers(TimeSpan::FromSeconds(10));
      Step();
    }
  }
  Settle();
  EXPECT_TRUE(Service().IsAdAvailable(AdUnit::Rewarded));
  EXPECT_THAT(log.lines, IsEmpty());
}

}  // namespace
}  // namespace gb::Vorlen::CrossPromo
