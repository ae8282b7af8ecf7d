/*
 * Shows full-screen ads, banners and the list of more games through the web view and checks the
 * events, impressions and cached files that result. The helper Show fetches an ad, watches it,
 * shows it and settles, so that the list of events describes the latest show. Most tests damage,
 * replace or delete a file first and then expect the same course: the show fails or another game
 * takes its place, the bad file leaves the cache, and a later request fetches it again. A page
 * left open is closed by a tap before the next one.
 */
#include "base/files.h"
#include "crosspromo/cross_promo_fixture.h"
#include "crosspromo/web_view/more_games.h"
#include "crosspromo/web_view/more_games_mock.h"
#include "crosspromo/web_view/web_view_ads.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "framework/assets/cache.h"
#include "platform/http/http_message.h"
#include "platform/sdk/web_view_sdk.h"
#include "support/false_pictures.h"

namespace gb::Vorlen::CrossPromo {
namespace {

class WebViewTest : public CrossPromoTest {
 protected:
  // Needs an ad to be available, since the result of GetAd is used without a test for null. The
  // returned pointer lets the caller go on with the same ad.
  template <class Ad>
  std::shared_ptr<Ad> Show() {
    events.clear();
    const auto ad = Service().GetAd<Ad>();
    Watch(*ad);
    ad->Show();
    // Events must not be raised inside the call to Show, but in a later frame.
    EXPECT_THAT(events, IsEmpty());
    Settle();
    return ad;
  }

  bool IsPictureDrawn(const char* game) {
    // Finds the game's entry by name, so the page has to be on screen and must list that game.
    return world.PersistentRoot().Find(game)->Find("picture")->Get<ui::Image>()->IsShown();
  }
};

TEST_F(WebViewTest, ARewardIsEarnedOnlyByStaying) {
  Start();
  for (const bool stays : {false, true}) {
    const auto ad = Show<Rewarded>();
    // One second is too short for the reward and five are enough.
    RunFor(stays ? 5 : 1);
    TapOnPage("adClose");
    EXPECT_EQ(ad->GrantReward(), stays);
    EXPECT_THAT(events, ElementsAre("shown", "hidden"));
    // A full-screen ad can be shown once; the next round has to get a new one, which is why two
    // games are tracked.
    EXPECT_THROW(ad->Show(), std::logic_error);
  }
  EXPECT_THAT(Tracked("impression"), ElementsAre(kComet, kHopper));
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(WebViewTest, ABannerCountsOneImpressionAndOneClick) {
  Start();
  const auto banner = Show<Banner>();
  banner->Hide();
  // A banner may be shown again after hiding, without a second impression.
  banner->Show();
  Settle();
  TapOnPage("adBanner");
  TapOnPage("adBanner");
  EXPECT_THAT(events, ElementsAre("shown", "hidden", "shown", "clicked", "clicked"));
  EXPECT_THAT(Tracked("impression"), ElementsAre(kComet));
  EXPECT_THAT(Tracked("click"), ElementsAre(kComet));
  // Both taps open the store, although just the first is tracked.
  EXPECT_THAT(Calls("store", "open"), SizeIs(2));

  const auto next = Show<Banner>();
  EXPECT_THROW(banner->Show(), std::logic_error) << "it was overridden";
  next->Destroy();
  Settle();
  // After Destroy the test holds the last reference, so nothing in the service keeps the banner
  // alive.
  EXPECT_EQ(next.use_count(), 1);
  EXPECT_EQ(world.PersistentRoot().Find("adBanner"), nullptr);
}

TEST_F(WebViewTest, ABannerLeavesOutVideosByTheExtensionOfTheirPath) {
  // Nine is more than the six entries below, so whatever is missing from the downloads was left
  // out by its name and not for lack of room.
  Start(R"({"CrossPromo": {"bannerConfiguration": {"adsDownloadedInAdvance": 9}}})");
  ForgetCalls();
  std::vector<WaterfallEntry> entries;
  // The query and the fragment are ignored and the case of letters counts. "a.mp4?v=1" is left out
  // as a video, "c.MP4" is kept, and "e.mp4.png?f=.mp4" is kept because its path ends in .png.
  for (const char* name : {"a.mp4?v=1", "b.mp4#t", "c.MP4", "d.png", "e.mp4.png?f=.mp4", "f.mp4"}) {
    entries.push_back({.contentAssetUrl = std::string("http://services.localhost/promo/") + name});
  }
  Service().GetAdUnitController(AdUnit::Banner).SetWaterfallsData(std::move(entries));
  Settle();
  EXPECT_THAT(Downloaded(), testing::UnorderedElementsAre("c.MP4", "d.png", "e.mp4.png"));
}

TEST_F(WebViewTest, AShowThatFailsAlwaysSaysSo) {
  Server().Get("/promo/full-screen.html", [](const ServerRequest&) {
    // The icon does exist on the disk. The page must fail because the file was not handed to it,
    // not because it is missing.
    return ServerResponse{.body = "<body><img src='file://" + AssetPath("promo/comet-icon.png") +
                                  "'><a <<div style='top:'"};
  });
  Start();
  Show<Interstitial>();
  EXPECT_THAT(events, ElementsAre("failed")) << "the page names a file that it was not given";

  // From here there is no web view at all, and that too must be reported by an event.
  const platform::ProvidedSdk<platform::WebViewSdk> none(nullptr);
  Show<Rewarded>();
  EXPECT_THAT(events, ElementsAre("failed"));
  Show<MoreGames>();
  Show<MoreGames>();
  EXPECT_THAT(events, ElementsAre("failed", "failed")) << "the same ad, watched twice";
  EXPECT_THAT(Tracked("impression"), IsEmpty());
}

TEST_F(WebViewTest, AVideoThatCannotPlayLeavesTheCacheAndIsFetchedAgainAtTheNextStart) {
  const std::string video = *ReadFile(AssetPath("promo/comet-full.mp4"));
  const auto fetched = std::make_shared<std::atomic<int>>();
  // Installs a new answer for the same address. The bytes are copied into the handler, so they
  // outlive the loop variable they came from.
  const auto serve = [this, fetched](std::string bytes) {
    Server().Get("/promo/comet-full.mp4", [fetched, bytes](const ServerRequest&) {
      ++*fetched;
      return ServerResponse{.contentType = "video/mp4", .body = bytes};
    });
  };
  for (const auto& [name, bytes] :
       {std::pair("a video cut short", video.substr(0, video.size() / 2)),
        {"a picture at the video's address", *ReadFile(AssetPath("promo/comet-icon.png"))}}) {
    SCOPED_TRACE(name);
    serve(bytes);
    *fetched = 0;
    Start();
    Show<Interstitial>();
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_FALSE(IsCached("comet-full.mp4"));
    // The first Start took the bad file and the failed show removed it, so this one has to fetch
    // again, which makes two.
    Start();
    EXPECT_EQ(*fetched, 2);
    Show<Interstitial>();
    EXPECT_FALSE(IsCached("comet-full.mp4"));
  }
  // A page that fails by itself costs a playable video nothing.
  serve(video);
  Start();
  // Now the page fails while the video is good, so the video must not be blamed and stays cached.
  SetSwitch("ads", "fail");
  Show<Interstitial>();
  EXPECT_THAT(events, ElementsAre("failed"));
  EXPECT_TRUE(IsCached("comet-full.mp4"));
}

TEST_F(WebViewTest, APageThatCannotBeShownLeavesTheCacheAndIsFetchedAgain) {
  const std::string address = "http://services.localhost/promo/";
  Start();
  for (const std::string page : {"full-screen.html", "more-games.html"}) {
    const std::string whole = *ReadFile(AssetPath("promo/" + page));
    const bool isMoreGames = page == "more-games.html";
    for (const auto& [name, body] :
         {std::pair("a page with nothing to show",
                    std::string("<!DOCTYPE html><html><head><title>x</title></head></html>")),
          {"a page cut in half", whole.substr(0, whole.size() / 2)},
          {"a page that names a file it was not given",
           "<body><video src='file:///etc/hostname'></video></body>"}}) {
      SCOPED_TRACE(page + ": " + name);
      if (isMoreGames && std::string_view(name) == "a page cut in half") {
        continue;  // Half the list of games still shows the games before the cut.
      }
      // An earlier round leaves a good page in the cache; without this the bad body would never be
      // requested.
      Core::Assets()->DeleteTemporaryResource(address + page);
      const auto fetched = std::make_shared<std::atomic<int>>();
      // Served once; the server is honest from then on.
      Server().Get("/promo/" + page, [fetched, body, whole](const ServerRequest&) {
        return ServerResponse{.contentType = "text/html", .body = (*fetched)++ ? whole : body};
      });
      const auto show = [&] {
        if (isMoreGames) {
          Show<MoreGames>();
        } else {
          Show<Interstitial>();
        }
        // The same More Games ad comes again after a failed show, and is watched twice.
        events.erase(std::ranges::unique(events).begin(), events.end());
        return events;
      };
      const auto close = [&] {
        // After a failed show there is no page and so no button to tap.
        if (std::ranges::count(events, "shown") != 0) {
          TapOnPage("adClose");
        }
      };
      Start();
      EXPECT_THAT(show(), ElementsAre("failed"));
      EXPECT_THAT(log.lines, Contains(HasSubstr(page)));
      EXPECT_THAT(show(), ElementsAre("shown")) << "fetched again in the session";
      close();
      // The bad page came with Start and the good one after the failed show. The next Start has to
      // find the good one in the cache, so the count is still two at the end.
      EXPECT_EQ(*fetched, 2);

      Start();
      EXPECT_THAT(show(), ElementsAre("shown"));
      close();
      if (!isMoreGames) {
        Show<Rewarded>();
        EXPECT_THAT(events, ElementsAre("shown"));
        close();
      }
      EXPECT_EQ(*fetched, 2) << "kept in the cache once it could be shown";
      log.lines.clear();
    }
  }
}

TEST_F(WebViewTest, AFileDeletedFromOutsideIsFetchedAgainInTheSession) {
  Start();
  const std::vector<std::string> games = {"comet", "hopper", "muffin", "puffer"};
  // A name that begins with "-" is an ending that each game has its own file for, such as
  // comet-full.mp4; the other is one page shared by all.
  for (const char* file : {"-banner-hd.png", "full-screen.html", "-full.mp4"}) {
    SCOPED_TRACE(file);
    for (const std::string& game : games) {
      const std::string name = std::string_view(file).starts_with('-') ? game + file : file;
      if (const auto cached = Core::Assets()->GetCachedTemporaryResourcePath(
              "http://services.localhost/promo/" + name)) {
        // The files of all games are removed, so the queue cannot avoid the failure by turning to
        // a game whose file is intact.
        std::filesystem::remove(*cached);
      }
    }
    ForgetCalls();
    const bool isBanner = std::string_view(file).ends_with(".png");
    const auto show = [&] {
      // The cast gives both branches a common type; shared pointers to two different ads have
      // none.
      return isBanner ? std::shared_ptr<IAd>(Show<Banner>()) : Show<Interstitial>();
    };
    // This show finds the file missing and starts the download, which ends within its Settle, so
    // the next show succeeds without a new Start.
    show();
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_THAT(log.lines, Contains(AllOf(HasSubstr(file), HasSubstr("has left the cache"))));
    EXPECT_THAT(Downloaded(), Contains(testing::EndsWith(file)));
    const auto next = show();
    EXPECT_THAT(events, ElementsAre("shown"));
    if (isBanner) {
      next->Destroy();
    } else {
      TapOnPage("adClose");
    }
    Settle();
    log.lines.clear();
  }
}

TEST_F(WebViewTest, APageNeedsNoBodyAndCannotCoverTheWayOut) {
  Server().Get("/promo/full-screen.html", [](const ServerRequest&) {
    return ServerResponse{.body = "<button>X</button><a><video src='$asset_path_0$'></video></a>"};
  });
  Start();
  Show<Interstitial>();
  EXPECT_THAT(events, ElementsAre("shown"));
  // The page brings a button and a video of its own, and the close button must still be the one
  // that a tap can reach.
  EXPECT_TRUE(ui::FindTapPoint("adClose"));
}

TEST_F(WebViewTest, TheMockPageOutlivesItsSceneUntilItsButtonIsPressed) {
  ui::Canvas& page = ui::AddCanvas(world.Root(), "page", 0);
  ui::AddBox(page, "close").With<ui::Button>();
  auto& mock = page.GetNode().Add<MockUI::FullScreenHideMoreGamesMock>();
  mock.Clicked.Subscribe(watching, [this] { events.emplace_back("clicked"); });
  Step();
  TapOnPage("close");
  EXPECT_THAT(events, ElementsAre("clicked"));
  EXPECT_EQ(world.PersistentRoot().Find("page"), nullptr);
}

TEST_F(WebViewTest, AnEventAfterARestartIsDropped) {
  Start();
  Show<Interstitial>();
  ASSERT_TRUE(RestartCore());
  // The page is still open, but the service that showed it has been replaced. Its closing adds a
  // line to the log and raises no "hidden" event.
  TapOnPage("adClose");
  EXPECT_THAT(events, ElementsAre("shown"));
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("interstitial which is no longer available")));
}

TEST_F(WebViewTest, MoreGamesLeavesOutInstalledGamesAndCountsEachOnce) {
  // Of the four games hopper and muffin remain, and they alone may be counted.
  SetSwitch("installed", fmt::format("{},{}", kComet, kPuffer));
  Start();
  const auto first = Show<MoreGames>();
  EXPECT_EQ(Service().GetAd<MoreGames>(), first);
  TapOnPage("muffin");
  TapOnPage("adClose");
  EXPECT_THAT(events, ElementsAre("shown", "clicked", "hidden"));
  EXPECT_THAT(Opened(), ElementsAre(std::string("market://details?id=") + kMuffin));

  // A new ad is given after the first was closed, yet the impressions below list each game once
  // over both shows.
  EXPECT_NE(Show<MoreGames>(), first);
  EXPECT_THAT(Tracked("impression"), testing::UnorderedElementsAre(kHopper, kMuffin));
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(WebViewTest, TheMoreGamesPageOutlastsAFullCacheAndIsFetchedAgainIfGone) {
  Start();
  // A budget of zero drops what nobody holds, so the page survives only if it is held as in use.
  Assets::Cache::KeepWithinBudget(0);
  Show<MoreGames>();
  TapOnPage("adClose");
  const std::vector<std::string> pages = Calls("webView", "showMoreGames", "page");
  ASSERT_THAT(pages, SizeIs(1));
  ASSERT_TRUE(FileExists(pages[0])) << pages[0];

  std::filesystem::remove(pages[0]);
  ForgetCalls();
  Show<MoreGames>();
  EXPECT_THAT(events, ElementsAre("shown"));
  // With the local copy gone the page opens from its web address while it is fetched again. The
  // third show is back at the same local path as the first.
  EXPECT_THAT(Calls("webView", "showMoreGames", "page"),
              ElementsAre(testing::StartsWith("http://services.localhost/")));
  TapOnPage("adClose");
  ForgetCalls();
  Show<MoreGames>();
  EXPECT_THAT(Calls("webView", "showMoreGames", "page"), ElementsAre(pages[0]));
  EXPECT_TRUE(FileExists(pages[0]));
}

TEST_F(WebViewTest, AFalsePictureIsNeverDrawn) {
  const std::string svg = test::FalsePictures().front().bytes;
  for (const char* path :
       {"/promo/comet-banner-hd.png", "/promo/comet-banner.png", "/promo/comet-icon.png"}) {
    Server().Get(path, [svg](const ServerRequest&) {
      return ServerResponse{.contentType = "image/png", .body = svg};
    });
  }
  Start();
  const auto banner = Show<Banner>();
  EXPECT_THAT(events, ElementsAre("shown"));
  // Both of comet's banner files are refused, so the banner goes to the next game.
  EXPECT_THAT(Tracked("impression"), ElementsAre(kHopper));
  EXPECT_FALSE(IsCached("comet-banner-hd.png") || IsCached("comet-banner.png"));
  banner->Destroy();

  Show<MoreGames>();
  EXPECT_THAT(events, ElementsAre("shown"));
  // In the list a false picture costs the game only its picture, and the page is still shown.
  EXPECT_FALSE(IsPictureDrawn("comet"));
  EXPECT_TRUE(IsPictureDrawn("hopper"));
}

TEST_F(WebViewTest, MoreGamesTakesPicturesAsLargeAsAnyDownloadAndSaysWhyOneIsMissing) {
  // Noise hardly compresses, so the PNG stays near its raw size of 1024 x 512 x 3 bytes, about 1.5
  // MB. The fixed seed makes the same picture in every run.
  Image noise(1024, 512);
  std::uint32_t state = 1;
  for (Color32& pixel : noise.Pixels()) {
    state = state * 1664525 + 1013904223;
    // Uses the upper bytes, because the low bits of such a generator repeat after a short period
    // and would compress.
    pixel = {static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
             static_cast<std::uint8_t>(state >> 8), 255};
  }
  const std::string large = *noise.EncodePng();
  // Guards the premise: a picture below the limit for ordinary answers would pass without testing
  // anything.
  ASSERT_GT(large.size(), platform::BodyLimit::kAnswer);
  Server().Get("/promo/muffin-icon.png", [large](const ServerRequest&) {
    return ServerResponse{.contentType = "image/png", .body = large};
  });
  Server().Get("/promo/puffer-icon.png",
               [](const ServerRequest&) { return ServerResponse{.status = 404}; });
  Start();
  Show<MoreGames>();
  EXPECT_TRUE(IsPictureDrawn("muffin"));
  EXPECT_FALSE(IsPictureDrawn("puffer"));
  EXPECT_THAT(log.lines, Contains(AllOf(HasSubstr("cannot show a picture"), HasSubstr("404"))));
}

TEST_F(WebViewTest, ABannerWhosePictureDoesNotDecodeIsNeverShownAndLeavesTheCache) {
  const std::string whole = *ReadFile(AssetPath("promo/comet-banner.png"));
  std::string damaged = whole;
  // Changes one byte in the middle and keeps the length and the header, so the damage is found
  // only by reading the whole picture.
  damaged[damaged.size() / 2] ^= 0x55;
  std::atomic<int> fetched = 0;
  for (const auto& [name, bytes] :
       {std::pair("a banner cut by 100 bytes", whole.substr(0, whole.size() - 100)),
        {"a banner with damaged pixels", damaged},
        {"a PNG cut inside its text", test::kPngCutInsideText},
        {"a JPEG that hides a huge frame", test::JpegHidingAHugeFrame()},
        {"a JPEG of endless scans", test::JpegOfEndlessScans()}}) {
    SCOPED_TRACE(name);
    fetched = 0;
    // Both sizes get the same bytes and share one counter, so a count of one also shows that a
    // single size was requested.
    for (const char* path : {"/promo/comet-banner-hd.png", "/promo/comet-banner.png"}) {
      Server().Get(path, [&fetched, bytes](const ServerRequest&) {
        ++fetched;
        return ServerResponse{.contentType = "image/png", .body = bytes};
      });
    }
    Start();
    EXPECT_FALSE(IsCached("comet-banner-hd.png") || IsCached("comet-banner.png"));
    const auto banner = Show<Banner>();
    EXPECT_THAT(events, ElementsAre("shown"));
    EXPECT_THAT(Tracked("impression"), ElementsAre(kHopper));
    EXPECT_EQ(fetched, 1) << "fetched again at each start, and only then";
    banner->Destroy();
    Settle();
    ForgetCalls();
  }

  // One that is damaged in the cache after it was taken fails its show, and leaves the cache.
  Server().Get("/promo/hopper-banner-hd.png", [whole](const ServerRequest&) {
    return ServerResponse{.contentType = "image/png", .body = whole};
  });
  Start();
  const std::optional<std::string> cached = Core::Assets()->GetCachedTemporaryResourcePath(
      "http://services.localhost/promo/hopper-banner-hd.png");
  ASSERT_TRUE(cached);
  // Overwriting the file after it was accepted gets past the check at download, so the show itself
  // has to notice the damage.
  ASSERT_TRUE(WriteFile(*cached, damaged));
  Show<Banner>();
  EXPECT_THAT(events, ElementsAre("failed"));
  EXPECT_FALSE(IsCached("hopper-banner-hd.png"));
  EXPECT_THAT(Tracked("impression"), IsEmpty());
  Show<Banner>();
  EXPECT_THAT(events, ElementsAre("shown"));
}

TEST_F(WebViewTest, ARemotePageIsOnlyEverOpenedOverHttps) {
  Start();
  // Without a network no local copy can be fetched, so the web view is given the address itself.
  SetSwitch("network", "off");
  auto& controller =
      dynamic_cast<MoreGamesController&>(Service().GetAdUnitController(AdUnit::MoreGames));
  controller.SetMoreGamesData("http://pages.example/more.html", {});
  // A local path is not taken as a page: the address set before it stays, and is opened with https
  // in place of http.
  controller.SetMoreGamesData("/etc/passwd", {});
  Show<MoreGames>();
  EXPECT_THAT(Calls("webView", "showMoreGames", "page"),
              ElementsAre("https://pages.example/more.html"));
}

}  // namespace
}  // namespace gb::Vorlen::CrossPromo
