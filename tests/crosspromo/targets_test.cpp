/*
 * Follows a click or an impression from the ad's data to the requests it sends and the one address
 * it opens. The server answers /t with whatever status and location the address itself asks for,
 * so each case describes its own redirects. The fixture starts the service in its constructor, and
 * every case clears the recorded calls before it acts and settles before it reads them.
 */
#include "base/url.h"
#include "crosspromo/cross_promo_fixture.h"
#include "crosspromo/targets/android_store.h"

namespace gb::Vorlen::CrossPromo {
namespace {

using Texts = std::vector<std::string>;

/// An address that is answered with that status and that location.
std::string Answering(int status, std::string_view location = "") {
  // The location is escaped because it may hold "?" and "&" itself, which would otherwise split it
  // into parameters of /t.
  return fmt::format("http://services.localhost/t?status={}&to={}", status, EscapeUrl(location));
}

class TargetsTest : public CrossPromoTest {
 protected:
  TargetsTest() {
    // The status is recorded as well as returned, so Requested shows which addresses were asked
    // and in what order.
    Server().Get("/t", [this](const ServerRequest& request) {
      outside->Calls().Record("test", "get", {{"status", request.query.at("status")}});
      return ServerResponse{.status = std::stoi(request.query.at("status")),
                            .headers = {{"Location", request.query.at("to")}}};
    });
    Start();
  }

  Texts Requested() { return Calls("test", "get", "status"); }
};

TEST_F(TargetsTest, AClickIsTrackedAndOpensOneThing) {
  const std::string play = "https://play.google.com/store/apps/details?id=";
  struct Case {
    DisplayedAdInfo info;
    Texts requested;
    Texts opened;
  };
  const Case cases[] = {
      {{.clickTrackingUrls = {Answering(200), Answering(307, "market://x")},
        .bundleId = "a.b",
        .vendorBundleId = AndroidStore::kGooglePlay,
        .utmSource = "c"},
       {"200", "307"},
       {play + "a.b&utm_source=c"}},
      {{.clickTrackingUrls = {Answering(301, play + "x"), Answering(302, "market://other")}},
       {"301", "302"},
       {"market://details?id=x"}},
      {{.clickTrackingUrls = {Answering(302, "market://x"), Answering(200)}, .webUrl = "a.example"},
       {"302"},
       {"https://a.example"}},
      {{.useDefaultPage = true, .storeUrl = "market://page", .webUrl = "a.example"},
       {},
       {"market://page"}},
      {{.clickTrackingUrls = {Answering(200), Answering(302, "market://x") + "&redirect=true"},
        .alreadyClicked = true},
       {"302"},
       {"market://x"}},
      // Without a known store the other two targets get their turn.
      {{.clickTrackingUrls = {Answering(200)}}, {"200", "200"}, {Answering(200)}},
      {{.alternativeClickUrl = "https://b.example"}, {}, {"https://b.example"}},
      // Nothing but web and store addresses is requested or opened.
      {{.clickTrackingUrls = {"file:///etc/passwd", Answering(302, "file:///etc/passwd")},
        .bundleId = "a.b",
        .vendorBundleId = AndroidStore::kSamsungStore},
       {"302"},
       {"samsungapps://ProductDetail/a.b"}},
      {{.alternativeClickUrl = "javascript:run()", .webUrl = "file:///bin/sh"}, {}, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    ForgetCalls();
    // Stays empty if the callback never runs, and an empty optional equals neither true nor false,
    // so the comparison below also proves the call.
    std::optional<bool> handled;
    Service().ExecuteClickAsync(AdUnit::Banner, each.info, [&](bool result) { handled = result; });
    Settle();
    Texts opened = Opened();
    // Links can be opened in two ways that are recorded apart, so both lists are joined before
    // comparing.
    std::ranges::move(Calls("store", "open", "link"), std::back_inserter(opened));
    EXPECT_EQ(Requested(), each.requested);
    EXPECT_EQ(opened, each.opened);
    EXPECT_EQ(handled, !opened.empty());
  }
}

TEST_F(TargetsTest, ACreativesNameMayHoldBlanksAndAccents) {
  // The blank and the accent must be escaped for sending, but the existing %41 must not be escaped
  // twice: it has to arrive as "A".
  const DisplayedAdInfo info{
      .impressionTrackingUrls = {"http://services.localhost/track/x?a=%41&af_ad=my vidéo.mp4",
                                 "b"}};
  Service().ExecuteImpression(AdUnit::Banner, info, false);
  Settle();
  EXPECT_THAT(Calls("crossPromoServer", "/track/x", "af_ad"), ElementsAre("my vidéo.mp4"));
  EXPECT_THAT(Calls("crossPromoServer", "/track/x", "a"), ElementsAre("A"));
  EXPECT_THAT(info.ToString(), HasSubstr("vidéo.mp4, b], promotedMediaType: (null), "));
}

TEST_F(TargetsTest, EachImpressionAddressGetsThreeAttempts) {
  // The 500 is tried three times, the empty address is skipped, and the 204 counts as success at
  // once: four requests in all.
  Service().ExecuteImpression(
      AdUnit::Banner, {.impressionTrackingUrls = {Answering(500), "", Answering(204)}}, false);
  Settle();
  EXPECT_THAT(Requested(), ElementsAre("500", "500", "500", "204"));
  EXPECT_THAT(log.lines, SizeIs(3));

  Service().ExecuteImpression(AdUnit::Banner, {}, false);
  EXPECT_EQ(log.lines.back(), "[cp] Could not find suitable target for impression!");
  EXPECT_THAT(Calls("ploxaServer", "/api/event"), IsEmpty());
}

}  // namespace
}  // namespace gb::Vorlen::CrossPromo
