/*
 * Tests two kinds of ad drawn inside the game's own UI: a square that plays videos one after
 * another, and icons that fill slots or an overlay. Both build a small canvas, start the service,
 * let downloads and playback settle, and then compare what is visible with the impressions and
 * clicks that were tracked. An ad held by a component is not offered elsewhere until it is
 * unloaded, and several tests rely on that. Files that cannot be shown must leave the cache
 * without being counted.
 */
#include "crosspromo/cross_promo_fixture.h"
#include "crosspromo/icons/icon_slot.h"
#include "crosspromo/icons/icons_overlay.h"
#include "crosspromo/icons/interactive_icon.h"
#include "crosspromo/square/embedded_square.h"
#include "crosspromo/square/embedded_square_ad_player.h"
#include "engine/ui/ui.h"
#include "support/false_pictures.h"

namespace gb::Vorlen::CrossPromo {
namespace {

using testing::Not;

class SquareTest : public CrossPromoTest {
 protected:
  // Raises the button's event directly, so neither layout nor hit testing takes part.
  void Tap() { image.GetNode().Get<ui::Button>()->Clicked.Raise(); }

  // Returns a copy, because the texture changes as the video plays and an earlier frame has to
  // stay comparable.
  std::vector<Color32> Picture() const {
    const auto pixels = image.GetSprite().texture->Pixels().Pixels();
    return {pixels.begin(), pixels.end()};
  }

  // These initialisers run in order of declaration and each needs the one before it, so the three
  // members must not be reordered.
  ui::Canvas& canvas = ui::AddCanvas(world.Root(), "canvas");
  ui::Image& image = ui::AddFill(canvas, "video");
  EmbeddedSquareAdPlayer& player = canvas.With<EmbeddedSquareAdPlayer>(image.GetNode(), image, 64);
};

TEST_F(SquareTest, PlaysOneGameAfterAnotherUntilNoneIsLeft) {
  // Before Start there is no ad to play, and the image has to stay hidden.
  player.ShowAd();
  EXPECT_FALSE(image.IsShown());
  Start();
  player.ShowAd();
  // A repeated call while the video plays must not count again; the impressions below list comet
  // once.
  player.ShowAd();
  EXPECT_TRUE(image.IsShown());

  const auto first = Picture();
  Settle();
  EXPECT_TRUE(Picture() != first);
  RunFor(4);
  Settle();
  EXPECT_THAT(Tracked("impression"), ElementsAre(kComet, kHopper));

  // With all four games installed nothing may follow, so the square hides once the current video
  // is over.
  SetSwitch("installed", fmt::format("{},{},{},{}", kComet, kHopper, kPuffer, kMuffin));
  RunFor(4);
  EXPECT_FALSE(image.IsShown());
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SquareTest, ATapIsTrackedOnceAndItsNextVideoEndsWithTheSquare) {
  Start();
  player.ShowAd();
  Tap();
  Tap();
  Settle();
  // The tap has already arranged for the next video. Hiding the square must cancel that, or hopper
  // would get an impression during the following second.
  player.HideAd();
  RunFor(1);
  EXPECT_THAT(Tracked("click"), ElementsAre(kComet));
  EXPECT_THAT(Calls("store", "open", "link"), ElementsAre(HasSubstr(kComet)));
  EXPECT_THAT(Tracked("impression"), ElementsAre(kComet));
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SquareTest, ASlowClickDoesNotMarkTheNextGame) {
  // Without a delay the next video can start while the click on comet is still being sent. The
  // click must be marked on comet, or the tap on hopper would count as a repeated one and go
  // untracked.
  Start(R"({"CrossPromo": {"embeddedSquareConfiguration": {"nextVideoDelay": 0}}})");
  player.ShowAd();
  Settle();
  for (int taps = 0; taps < 2; ++taps) {
    Tap();
    Settle();
  }
  EXPECT_THAT(Tracked("click"), ElementsAre(kComet, kHopper));
}

TEST_F(SquareTest, AFileThatIsNoVideoIsNeitherShownNorCountedAndLeavesTheCache) {
  // Its stream header declares its width in 13 bits, here 512: make it 8191.
  std::string large = *ReadFile(AssetPath("promo/comet-square.mp4"));
  // The explicit length 4 is needed because the pattern begins with null characters. Two bytes
  // replace two, so everything after them keeps its position.
  large.replace(large.find(std::string("\0\0\x01\x20", 4)) + 10, 2, "\xff\xfc");
  for (const std::string& body :
       {std::string("#EXTM3U\n#EXTINF:1,\nfile:///etc/passwd\n"), large}) {
    Server().Get("/promo/comet-square.mp4", [body](const ServerRequest&) {
      return ServerResponse{.contentType = "video/mp4", .body = body};
    });
    Start();
    player.ShowAd();
    Settle();
    player.ShowAd();
    Settle();
    EXPECT_THAT(Tracked("impression"), Contains(kHopper));
    EXPECT_THAT(Tracked("impression"), Not(Contains(kComet)));
    EXPECT_FALSE(IsCached("comet-square.mp4"));
    player.HideAd();
    ForgetCalls();
  }
}

TEST_F(SquareTest, AVideoDeletedFromOutsideIsFetchedAgainInTheSession) {
  Start();
  const auto cached = Core::Assets()->GetCachedTemporaryResourcePath(
      "http://services.localhost/promo/comet-square.mp4");
  ASSERT_TRUE(cached);
  // The cache still lists the file, so the loss shows up when the player opens it. The log must
  // name a missing file, not a broken video, and the download follows without a new Start.
  std::filesystem::remove(*cached);
  ForgetCalls();
  player.ShowAd();
  Settle();
  EXPECT_THAT(log.lines, Contains(HasSubstr("No such file")));
  EXPECT_THAT(log.lines,
              Contains(AllOf(HasSubstr("comet-square.mp4"), HasSubstr("left the cache"))));
  EXPECT_THAT(log.lines, Not(Contains(HasSubstr("not a video"))));
  EXPECT_THAT(Downloaded(), Contains("comet-square.mp4"));
  EXPECT_TRUE(IsCached("comet-square.mp4"));
}

class IconsTest : public CrossPromoTest {
 protected:
  InteractiveIconsUiSingleDisplay& AddSlot(int priority) {
    ui::Group& group = ui::AddGroup(layout, "slot");
    // The image is a child named "image", the name by which the test later finds the slot's
    // button.
    return group.With<InteractiveIconsUiSingleDisplay>(ui::AddFill(group, "image"), group,
                                                       IconSlotOptions{.priority = priority});
  }

  ui::Image& AddIcon() {
    ui::Image& image = ui::AddFill(layout, "image");
    // The tag marks the image as one the overlay may fill.
    image.GetNode().SetTag(InteractiveIconsUiOverlay::kIconClassname);
    return image;
  }

  ui::Canvas& canvas = ui::AddCanvas(world.Root(), "canvas");
  ui::Group& layout = ui::AddGroup(canvas, "layout");
};

TEST_F(IconsTest, SlotsLoadByPriorityAndNeverShowAGameTwice) {
  // Lower numbers load first and equal ones in order of creation. The slot created first has
  // priority 2 and thus gets the third game, puffer.
  auto& late = AddSlot(2);
  auto& first = AddSlot(1);
  auto& second = AddSlot(1);
  layout.With<IconContainer>(layout);
  Step(3);
  EXPECT_EQ(layout.Alpha(), 0);

  canvas.Hide();
  Start();
  canvas.Show();
  // A hidden slot takes no part in loading: the layout must reach full alpha without waiting for
  // it.
  AddSlot(9).Hide();
  Settle();
  EXPECT_EQ(first.Ad()->Info().bundleId, kComet);
  EXPECT_EQ(second.Ad()->Info().bundleId, kHopper);
  EXPECT_EQ(late.Ad()->Info().bundleId, kPuffer);
  EXPECT_EQ(layout.Alpha(), 1);

  // Unloading returns puffer to the queue. The tapped slot gives up comet, and as hopper is still
  // held by the second slot, puffer is what it loads next.
  late.Unload();
  first.GetNode().Find("image")->Get<ui::Button>()->Clicked.Raise();
  EXPECT_FALSE(first.IsVisible());
  Settle();
  EXPECT_THAT(Tracked("click"), ElementsAre(kComet));
  EXPECT_EQ(first.Ad()->Info().bundleId, kPuffer);
  EXPECT_TRUE(first.IsVisible());
}

TEST_F(IconsTest, AFalsePictureIsNeverShownAndIsFetchedAfreshAtTheNextStart) {
  auto pictures = test::FalsePictures();
  const std::string icon = *ReadFile(AssetPath("promo/comet-icon.png"));
  pictures.push_back({"a PNG cut short", icon.substr(0, icon.size() / 2)});
  // The true icon is the control and has to come last: once it is cached, a later round would not
  // fetch it and the count of one would fail.
  pictures.push_back({"the true icon", icon});
  std::atomic<int> fetched = 0;
  for (const auto& [name, bytes] : pictures) {
    SCOPED_TRACE(name);
    Server().Get("/promo/comet-icon.png", [&fetched, bytes](const ServerRequest&) {
      ++fetched;
      return ServerResponse{.contentType = "image/png", .body = bytes};
    });
    fetched = 0;
    Start();
    ui::Canvas& own = ui::AddCanvas(world.Root(), "icons");
    ui::Group& group = ui::AddGroup(own, "layout");
    for (int i = 0; i < 4; ++i) {
      ui::AddFill(group, "image").GetNode().SetTag(InteractiveIconsUiOverlay::kIconClassname);
    }
    own.With<InteractiveIconsUiOverlay>(group.GetNode(), IconsOverlayOptions{}).ShowAll();
    Settle();
    EXPECT_EQ(fetched, 1);
    const bool isTrue = bytes == icon;
    EXPECT_EQ(std::ranges::count(Tracked("impression"), kComet), isTrue ? 1 : 0);
    EXPECT_THAT(Tracked("impression"), Contains(kHopper));
    EXPECT_EQ(IsCached("comet-icon.png"), isTrue);
    // Destroying the canvas ends this round's overlay before the next Start.
    own.GetNode().Destroy();
    Step();
    ForgetCalls();
  }
}

TEST_F(IconsTest, TheOverlayShowsWhatItCouldGet) {
  Server().Get("/promo/hopper-icon.png", [](const auto&) { return ServerResponse{.status = 404}; });
  Server().Get("/promo/puffer-icon.png", [](const auto&) { return ServerResponse{.body = "?"}; });
  Start();
  for (int i = 0; i < 4; ++i) {
    AddIcon();
  }
  auto& overlay = canvas.With<InteractiveIconsUiOverlay>(
      layout.GetNode(), IconsOverlayOptions{.overrideIconSizeInLayout = true, .referenceDpi = 96});
  overlay.ShowAll();
  Settle();
  EXPECT_TRUE(layout.IsShown());
  // Four images meet four games, but one icon is missing and one is no picture, which leaves two.
  EXPECT_THAT(Tracked("impression"), testing::UnorderedElementsAre(kComet, kMuffin));

  overlay.GetNode().SetActive(false);
  // Added while the overlay is inactive, this image has to be found when it is activated again. It
  // gets its size but stays hidden, as no usable game is left.
  const ui::Image& added = AddIcon();
  overlay.GetNode().SetActive(true);
  Settle();
  EXPECT_NEAR(added.GetBox().Width(), 56.69f, 0.01f);
  EXPECT_FALSE(added.IsShown());

  // The overlay holds the usable icons, so none is on offer until UnloadAll gives them back.
  EXPECT_EQ(Service().GetAd<InteractiveIcon>(), nullptr);
  overlay.UnloadAll();
  EXPECT_NE(Service().GetAd<InteractiveIcon>(), nullptr);
}

}  // namespace
}  // namespace gb::Vorlen::CrossPromo
