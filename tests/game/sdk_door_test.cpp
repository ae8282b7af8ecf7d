/*
 * Drives the game's ad, login, push and store functions through a simulated outside world and
 * checks the calls that reach it, the loading overlay and the sound. Remote settings and saved
 * values are mostly put in place before the game starts, then simulated time is run and buttons
 * are tapped. Calls are recorded until ForgetCalls, so a count covers all that happened since the
 * last clearing.
 */
#include "ads_sdk/daroz.h"
#include "engine/audio/audio.h"
#include "framework/platform_services/plugins/plugins_service.h"
#include "game/sdk/facebook_test.h"
#include "game/slots/slot_machine_manager.h"
#include "rules_fixture.h"

namespace gb {
namespace {

using testing::Contains;

class SdkDoorTest : public RulesTest {
 protected:
  /// In a later session, with the time between interstitials served.
  void StartWithInterstitialDue() {
    // Set before the start, so the game comes up in its fifth session. The wait that follows gives
    // up after 40 seconds.
    SaveDataManager::SetInt(SaveKeys::kSessionCount, 5);
    StartWithAds();
    ASSERT_TRUE(RunUntil([] { return DUDERUzurido::IsInterstitialAvailable(); }, 40));
  }

  /// The loading overlay stands before the interstitial, and goes with it.
  void ShredIntoAnInterstitialAndCloseIt() {
    Spawn(kMug);
    ShredAtOnce();
    EXPECT_TRUE(screens.overlayIsUp);
    // The overlay is up at once, but the interstitial comes later, within these 8 seconds. The
    // count of one below holds only if none was shown before in the same test.
    RunFor(8);
    EXPECT_EQ(Interstitials(), 1);
    Tap("adClose");
    RunFor(2);
    EXPECT_FALSE(screens.overlayIsUp);
  }

  std::size_t Interstitials() { return Calls("mediation", "showInterstitial").size(); }
  static float Volume() { return Audio::Current().MasterVolume(); }
};

TEST_F(SdkDoorTest, NothingIsOfferedBeforeTheTutorialIsFinished) {
  SaveDataManager::SetInt(SaveKeys::kSessionCount, 5);
  StartGame();
  // Neither the session count nor the time can be what holds the ads back after this, which leaves
  // the tutorial.
  RunFor(40);
  EXPECT_FALSE(DUDERUzurido::IsVideoAvailable(VideoVariant::Diamond));
  EXPECT_FALSE(DUDERUzurido::IsInterstitialAvailable());
  EXPECT_THAT(Calls("mediation", "loadBanner"), IsEmpty());

  // With this element unlocked the tutorial counts as finished, and the same questions get the
  // opposite answer within a second.
  Progression().UnlockElement(4, false, true);
  DUDERUzurido::ShowBanner();
  RunFor(1);
  EXPECT_TRUE(DUDERUzurido::IsVideoAvailable(VideoVariant::Diamond));
  EXPECT_EQ(Calls("mediation", "loadBanner").size(), 1);
}

TEST_F(SdkDoorTest, ABannerHeldBackLeavesTheScreenAndComesBackWhenLetGo) {
  SaveDataManager::SetInt(SaveKeys::kSessionCount, 5);
  StartWithAds();
  DUDERUzurido::ShowBanner();
  RunFor(1);
  ASSERT_EQ(Calls("mediation", "loadBanner").size(), 1);
  ForgetCalls();

  DUDERUzurido::HoldBannerBack(true);
  EXPECT_EQ(Calls("mediation", "hideBanner").size(), 1);
  // Asked for again while held back, as after an interstitial: it stays away.
  ForgetCalls();
  DUDERUzurido::HideBanner();
  DUDERUzurido::ShowBanner();
  RunFor(1);
  EXPECT_THAT(Calls("mediation", "loadBanner"), IsEmpty());
  EXPECT_THAT(Calls("mediation", "displayBanner"), IsEmpty());
  // The banner is already off the screen, so hiding it again makes no second call.
  EXPECT_THAT(Calls("mediation", "hideBanner"), IsEmpty());

  DUDERUzurido::HoldBannerBack(false);
  RunFor(1);
  // The banner may come back by a new load or by showing the one already loaded, but by just one
  // of them.
  EXPECT_EQ(Calls("mediation", "loadBanner").size() + Calls("mediation", "displayBanner").size(),
            1);
}

TEST_F(SdkDoorTest, OnlyTheLastRequestIsAnsweredAndTheSoundComesBack) {
  StartWithAds();
  std::vector<std::string> answers;
  DUDERUzurido::WatchVideo([&](bool) { answers.push_back("first"); }, VideoVariant::Diamond);
  RunFor(6.5);
  EXPECT_EQ(Volume(), 0);
  // Asked for while the first video is still on screen. The new callback takes the place of the
  // old one, so closing that video answers "second" and the first request gets no answer.
  DUDERUzurido::WatchVideo([&](bool) { answers.push_back("second"); }, VideoVariant::Keys);
  Tap("adClose");
  RunFor(3);
  EXPECT_THAT(answers, ElementsAre("second"));
  EXPECT_EQ(Volume(), 1);
}

TEST_F(SdkDoorTest, AMissingVideoIsReportedOnceAndInTimeBlamesTheConnection) {
  SetRemote("timeToShowNoInternetInSeconds", "3");
  StartWithAds();
  outside->SetSwitch("ads", "empty").OrThrow();
  // One second without ads is below the 3 set above, so the first question raises no overlay. The
  // next comes 3 seconds later and does.
  RunFor(1);
  EXPECT_FALSE(DUDERUzurido::IsVideoAvailable(VideoVariant::Keys));
  EXPECT_FALSE(screens.overlayIsUp);
  RunFor(3);
  EXPECT_FALSE(DUDERUzurido::IsVideoAvailable(VideoVariant::Keys));
  EXPECT_TRUE(screens.overlayIsUp);
  // The overlay goes by itself after about 5 seconds, with no tap.
  RunFor(5.1);
  EXPECT_FALSE(screens.overlayIsUp);

  FinishRequests();
  // Two questions went unanswered, but one event is sent for the placement.
  EXPECT_THAT(Calls("analytics", "logEvent", "ad_location"), Contains("Keys").Times(1));
}

TEST_F(SdkDoorTest, AnInterstitialFollowsAShredAndAVideoPutsTheNextOff) {
  StartWithInterstitialDue();
  ShredIntoAnInterstitialAndCloseIt();

  // Stands for a watched video and starts the wait anew: after 38 seconds it still holds, after 42
  // it is over.
  DUDERUzurido::onVideoWatched.Raise();
  RunFor(38);
  EXPECT_FALSE(DUDERUzurido::IsInterstitialAvailableFromGame());
  RunFor(4);
  ShredAtOnce();
  // The first shred after the wait brings no interstitial yet, the second one does.
  EXPECT_FALSE(screens.overlayIsUp);
  ShredAtOnce();
  EXPECT_TRUE(screens.overlayIsUp);
}

TEST_F(SdkDoorTest, NoRemoteWaitKeepsUpTheOverlayThatTakesEveryTap) {
  // Either would hold the player behind "Loading..." for 68 years; both fall back to the defaults.
  SetRemote("intestitialLodingTime", "2147483647");
  SetRemote("noInternetBlockerTime", "2147483647");
  StartWithInterstitialDue();
  ShredIntoAnInterstitialAndCloseIt();

  // Changed while the game runs. Four seconds without ads are then more than the 3 allowed, so the
  // question raises the overlay.
  SetRemote("timeToShowNoInternetInSeconds", "3");
  outside->SetSwitch("ads", "empty").OrThrow();
  RunFor(4);
  EXPECT_FALSE(DUDERUzurido::IsVideoAvailable(VideoVariant::Keys));
  EXPECT_TRUE(screens.overlayIsUp);
  RunFor(5.1);
  EXPECT_FALSE(screens.overlayIsUp);
}

TEST_F(SdkDoorTest, WithAdsOffTheOverlayDoesNotStay) {
  StartWithInterstitialDue();
  // An interstitial is due already, so nothing but this switch keeps it away.
  DAROZ::DisableAds(false);
  DUDERUzurido::ShowInterstitial();
  RunFor(3);
  EXPECT_FALSE(screens.overlayIsUp);
  EXPECT_EQ(Interstitials(), 0);
}

TEST_F(SdkDoorTest, PushMessagesGrantWhatParsesWithoutOverflowing) {
  StartGame();
  Progression().SetCrystals(10);
  outside->Push(R"({"data": {"tessaro.GOLD": "250", "tessaro.SPINS": "x",
                             "tessaro.CRYSTAL": "2147483647"}})");
  RunFor(1);
  // Each entry is judged alone: 250 is added to no gold, "x" is no number and leaves the energy at
  // 20, and 10 crystals plus 2147483647 stop at the int limit instead of wrapping round.
  EXPECT_EQ(Progression().Gold(), 250);
  EXPECT_EQ(Progression().Crystals(), std::numeric_limits<int>::max());
  EXPECT_EQ(Slots::SlotMachineManager::Energy(), 20);
}

TEST_F(SdkDoorTest, ALoginKeepsTheProfileAndAlwaysAnswers) {
  struct Account : AccountPort {
    // Passes a login request straight on to the plugin, whose dialog the test then answers.
    void OnFBLogin() override { Vorlen::Core::Plugins()->Social()->Facebook()->Login(); }
  } account;
  GamePorts::account.Connect(&account);
  const LogCapture log;
  SetRemote("FB_Diamonds", "true");
  StartWithAds();
  constexpr auto kPlacement = FacebookTest::EnumFacebookTest::Diamonds;
  EXPECT_TRUE(FacebookTest::IsActivePlacement(kPlacement));

  std::vector<bool> answers;
  // The cancelled login comes first and must leave the placement usable, as the confirmed one
  // follows on the same placement. Only the second sends the event.
  for (const char* button : {"loginCancel", "loginConfirm"}) {
    FacebookTest::LoginFacebook(kPlacement, [&](bool success) { answers.push_back(success); });
    RunFor(0.5);
    Tap(button);
    RunFor(0.5);
  }
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_THAT(Events(), Contains("login_FB_Diamonds").Times(1));
  EXPECT_FALSE(FacebookTest::IsActivePlacement(kPlacement));

  std::string name;
  DUDERUzurido::GetFacebookAvatarAndName([&](const auto& picture, const std::string& stored) {
    EXPECT_TRUE(picture);
    name = stored;
  });
  // Read right after the call with no frame run, so the callback must have been called before it
  // returned.
  EXPECT_NE(name, "");
  EXPECT_EQ(platform::Prefs().GetString(DeviceKeys::kPlayerNickname), name);

  // With the services gone there is no login to wait for, and the answer is false at once.
  Vorlen::Core::Terminate();
  FacebookTest::LoginFacebook(kPlacement, [&](bool success) { answers.push_back(success); });
  EXPECT_THAT(answers, ElementsAre(false, true, false));
}

TEST_F(SdkDoorTest, OnlyWebAndStoreAddressesAreOpened) {
  const LogCapture log;
  for (const char* address : {"file:///etc/passwd", "; reboot", "https://example.com/game"}) {
    SetRemote("_GAME_GAME_LINK_GP", address);
    DUDERUzurido::RateMeOpenStore(false);
  }
  EXPECT_THAT(Calls("addressOpener", "open", "address"), ElementsAre("https://example.com/game"));
}

TEST_F(SdkDoorTest, TheGameIsInReviewOnlyAgainstALowerStoreVersion) {
  SetRemote("_GAME_DISABLED_REVIEW_ON_ANDROID", "false");
  // The game's own version lies above 0.0.9 and not above 1.2.1. "0.beta" cannot be compared as a
  // version and gives false.
  for (const auto& [version, inReview] :
       {std::pair("1.2.1", false), {"0.0.9", true}, {"0.beta", false}}) {
    SetRemote("ACTUAL_GAME_VERSION", version);
    EXPECT_EQ(DUDERUzurido::IsInReview(), inReview) << version;
  }
}

}  // namespace
}  // namespace gb
