/*
 * Exercises the navigation between screens, popups and the loading overlay, above all when
 * requests arrive while another change is still running. The fixture adds two counting popups to
 * the usual scene, and the tests mix requests, taps and Back with short runs of time. Many checks
 * fall on purpose in the middle of an animation, so the length of a run is part of what is tested.
 * Dragging, tap points and the main camera tell whether the game can be played again.
 */
#include <gmock/gmock.h>

#include "interface/currency/ui_currency_animation_controller.h"
#include "interface/currency/ui_currency_animation_object.h"
#include "interface/navigation/cameras_controller.h"
#include "interface/navigation/screen_fade.h"
#include "interface/navigation/ui_popup.h"
#include "interface/navigation/ui_screen.h"
#include "interface/overlays/ui_overlay_loading.h"
#include "support/interface_fixture.h"

namespace gb {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

// Counts presses of its button apart from dismissals, because a popup can also be dismissed
// without a press, as when a screen change closes it.
class TestPopup : public UIPopup {
 public:
  explicit TestPopup(PopupId id) : UIPopup(id) {
    GetNode().Add<ScreenFade>(theme::AddBackdrop(this));
    theme::AddButton(this, "buttonClaim").OnClick(this, [this] {
      ++clicks;
      DismissPopup();
    });
  }

  int clicks = 0;
  int rewards = 0;

 private:
  // The reward is counted before the closing animation starts, so a second call for one opening
  // would show in the count.
  void OnDismiss() override {
    ++rewards;
    AnimateOut(false);
  }
};

class NavigationTest : public InterfaceTest {
 protected:
  // The popups go into a layer of the scene, so the base builds first. The pointer to the first
  // popup stays null until this has run.
  void BuildScene(Node& root) override {
    InterfaceTest::BuildScene(root);
    levelUp = &Panels::Add<TestPopup>(InterfaceLayer::Popups, "levelUp", PopupId::LevelUp);
    Panels::Add<TestPopup>(InterfaceLayer::Popups, "rate", PopupId::Rate);
  }

  // Gives false if the navigation is still tweening when the limit runs out. A panel may go on
  // animating after this returns true.
  bool Settle() {
    return RunUntil([] { return !Navigation().IsTweening(); }, 1);
  }

  // A failed assertion here ends this helper, not the test that called it.
  void Open(PopupId popup) {
    Navigation().ShowPopup(popup);
    ASSERT_TRUE(Settle());
  }

  TestPopup* levelUp = nullptr;
};

TEST_F(NavigationTest, OnlyTheLastPopupAskedForDuringTheIntroOpens) {
  // The scene is loaded by hand instead of through PlayIntro, since both requests must fall while
  // the intro is still running.
  world.LoadScene("game");
  Step(3);
  Navigation().ShowPopup(PopupId::LevelUp);
  Navigation().ShowPopup(PopupId::Rate);
  RunFor(4);
  EXPECT_EQ(Navigation().CurrentScreen(), ScreenId::Game);
  EXPECT_EQ(Navigation().CurrentPopup(), PopupId::Rate);
  EXPECT_FALSE(GameManager::IsDragElementsEnabled());

  PressBack();
  // Navigation reports the game screen before the popup's closing has ended. Dragging stays off at
  // 0.3 seconds and must be back by 0.6.
  RunFor(0.3);
  EXPECT_TRUE(Navigation().IsOnGameScreen());
  EXPECT_FALSE(GameManager::IsDragElementsEnabled());
  RunFor(0.3);
  EXPECT_TRUE(GameManager::IsDragElementsEnabled());
}

TEST_F(NavigationTest, APopupIsDismissedOncePerOpening) {
  PlayIntro();
  for (const int opening : {1, 2}) {
    Open(PopupId::LevelUp);
    Tap("buttonClaim");
    // The second tap and Back follow at once and must count for nothing, so both counters equal
    // the number of openings: 1, then 2.
    Tap("buttonClaim");
    PressBack();
    EXPECT_EQ(Navigation().CurrentViewType(), ViewType::Popup);
    RunFor(1);
    EXPECT_EQ(levelUp->rewards, opening);
    EXPECT_EQ(levelUp->clicks, opening);
  }
}

TEST_F(NavigationTest, AScreenChangeClosesThePopupFirstAndTheQueuedOneFollows) {
  PlayIntro();
  Open(PopupId::LevelUp);
  Navigation().ShowPopup(PopupId::Rate);
  bool called = false;
  Navigation().ChangeScreen(ScreenId::Settings, false,
                            {.onScreenAnimateInFinished = [&] { called = true; }});
  RunFor(2);
  EXPECT_EQ(levelUp->rewards, 1);
  EXPECT_EQ(Navigation().CurrentScreen(), ScreenId::Settings);
  EXPECT_EQ(Navigation().CurrentPopup(), PopupId::Rate);
  // With a popup queued behind the change, the callback for the finished screen must not have run,
  // although Settings is the current screen.
  EXPECT_FALSE(called);
}

TEST_F(NavigationTest, RewardsInTheAirWhenAPopupOpensFlyOnUnderIt) {
  PlayIntro();
  // The sorting order of the popup layer is the dividing line: a coin with a higher order flies in
  // front, one with a lower order behind.
  const int popups = *Panels::Layer(InterfaceLayer::Popups).Get<ui::Box>()->SortingOrder();
  const auto flyingOrders = [] {
    std::vector<int> orders;
    for (const auto* object : UICurrencyAnimationController::Instance()
                                  .GetNode()
                                  .GetAllInChildren<ReviviZi::UICurrencyAnimationObject>()) {
      // Free objects are not in flight, so their orders say nothing.
      if (!object->IsFree()) {
        // An object without an order of its own is drawn with the effects layer, so that layer's
        // order stands in for it.
        orders.push_back(object->GetBox().SortingOrder().value_or(
            *Panels::Layer(InterfaceLayer::Effects).Get<ui::Box>()->SortingOrder()));
      }
    }
    return orders;
  };
  const auto earn = [] {
    Progression().AddGold(10);
    GameManager::PlayGoldAnimation(false, true, nullptr, false);
  };
  earn();
  RunFor(0.3);
  // Each also matches an empty list, so the test first makes sure that something is flying.
  ASSERT_FALSE(flyingOrders().empty());
  EXPECT_THAT(flyingOrders(), Each(Gt(popups)));

  // The popup opens at once, over what is on its way, and over the rest of that flight.
  Navigation().ShowPopup(PopupId::LevelUp);
  // No time has run since the request, so the coins must drop behind the popup within the call
  // itself.
  EXPECT_EQ(Navigation().CurrentViewType(), ViewType::Tweening);
  EXPECT_THAT(flyingOrders(), Each(Lt(popups)));
  RunFor(0.3);
  EXPECT_THAT(flyingOrders(), Each(Lt(popups)));

  // So over a flight that has not yet left when it opens.
  PressBack();
  RunFor(2);
  earn();
  Navigation().ShowPopup(PopupId::Rate);
  RunFor(0.3);
  ASSERT_FALSE(flyingOrders().empty());
  EXPECT_THAT(flyingOrders(), Each(Lt(popups)));

  // So over what the play pays while it stands, but a reward of the popup's own flies in front.
  RunFor(2);
  earn();
  RunFor(0.3);
  ASSERT_FALSE(flyingOrders().empty());
  EXPECT_THAT(flyingOrders(), Each(Lt(popups)));
  RunFor(2);
  Progression().AddGold(10);
  // Unlike the payments above, this one starts from a popup's node and passes true as its last
  // argument, and its coins must stay in front.
  GameManager::PlayGoldAnimation(false, false, &levelUp->GetNode(), true);
  RunFor(0.3);
  ASSERT_FALSE(flyingOrders().empty());
  EXPECT_THAT(flyingOrders(), Each(Gt(popups)));
}

// A shred that fills the level opens the popup before its own coins set off.
TEST_F(NavigationTest, ThePayOfTheShredThatOpensAPopupFliesUnderIt) {
  PlayIntro();
  const int popups = *Panels::Layer(InterfaceLayer::Popups).Get<ui::Box>()->SortingOrder();
  Navigation().ShowPopup(PopupId::LevelUp);
  Progression().AddGold(10);
  GameManager::PlayGoldAnimation(false, true, nullptr, false);
  RunFor(0.3);
  int flying = 0;
  for (const auto* object : UICurrencyAnimationController::Instance()
                                .GetNode()
                                .GetAllInChildren<ReviviZi::UICurrencyAnimationObject>()) {
    if (!object->IsFree()) {
      ++flying;
      // An object without its own order counts as popups + 1 and fails, so each flying coin must
      // carry a lower order itself.
      EXPECT_LT(object->GetBox().SortingOrder().value_or(popups + 1), popups);
    }
  }
  // Without this count the test would pass when no coin flew at all.
  EXPECT_GT(flying, 0);
}

TEST_F(NavigationTest, AScreenOnFrontClosesThePopupFirstAndLeavesTheGameUnderIt) {
  PlayIntro();
  Open(PopupId::LevelUp);
  Navigation().ShowScreenOnFront(ScreenId::Settings);
  RunFor(2);
  EXPECT_EQ(levelUp->rewards, 1);
  EXPECT_EQ(Navigation().CurrentPopup(), PopupId::None);
  EXPECT_EQ(Navigation().CurrentScreen(), ScreenId::Settings);

  bool hidden = false;
  // The callback must have run by the time the game is back.
  Navigation().HideScreenOnFront(false, [&] { hidden = true; });
  RunFor(2);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(Navigation().IsOnGameScreen());
}

TEST_F(NavigationTest, CallbacksRunInOrderAndTheDeveloperScreenKeepsAQueuedPopup) {
  PlayIntro();
  std::vector<std::string> steps;
  const auto note = [&](std::string step) {
    // The step is copied because the returned function outlives the parameter, while the list is
    // shared and must outlive the screen change.
    return [&steps, step] {
      steps.push_back(step + " " + std::string(ToString(Navigation().CurrentScreen())));
    };
  };
  // The first two callbacks still find Game as the current screen; the switch to DebugSettings
  // comes before the third.
  Navigation().ChangeScreen(ScreenId::DebugSettings, false,
                            {note("out"), note("gone"), note("in")});
  Navigation().ShowPopup(PopupId::Rate);
  RunFor(1);
  EXPECT_THAT(steps, ElementsAre("out Game", "gone Game", "in DebugSettings"));
  EXPECT_EQ(Navigation().CurrentPopup(), PopupId::Rate);
}

TEST_F(NavigationTest, RequestsForAbsentPanelsChangeNothing) {
  PlayIntro();
  Navigation().ChangeScreen(ScreenId::Shop);
  Navigation().ShowScreenOnFront(ScreenId::SpecialShop);
  Navigation().ShowPopup(PopupId::Challenges);
  // No time runs before these checks: a request without a panel must not start a change or switch
  // off dragging even for a moment.
  EXPECT_TRUE(Navigation().IsOnGameScreen());
  EXPECT_TRUE(GameManager::IsDragElementsEnabled());
}

TEST_F(NavigationTest, BackWhileSettingsFadesInAgainReachesTheGame) {
  PlayIntro();
  Tap("buttonSettings");
  ASSERT_TRUE(Settle());
  Tap("buttonChangeLanguage");
  ASSERT_TRUE(Settle());
  PressBack();
  ASSERT_TRUE(Settle());
  // Navigation has settled but the panel is still fading in, and the next Back has to fall into
  // just this gap.
  ASSERT_TRUE(Panels::Find(ScreenId::Settings)->IsAnimating());
  PressBack();
  RunFor(1);
  EXPECT_TRUE(Navigation().IsOnGameScreen());
  EXPECT_TRUE(Shown("buttonShop"));
  EXPECT_TRUE(CamerasController::Instance().CameraMain()->IsEnabled());
}

TEST_F(NavigationTest, TheLoadingOverlayHoldsInputUntilItHasFaded) {
  PlayIntro();
  Panels::overlayLoading->Enable(true);
  RunFor(0.3);
  EXPECT_TRUE(Shown("textInfoInternetConnection"));
  EXPECT_FALSE(ui::FindTapPoint("buttonSettings"));

  Panels::overlayLoading->Disable();
  RunFor(0.3);
  // This second call comes 0.3 seconds into the fade that Disable started and must not cut it
  // short.
  Panels::overlayLoading->Enable(false);
  PressBack();
  Step(2);
  // Back on the game screen normally brings up the notice about quitting, so its absence shows
  // that the fading overlay held the press.
  EXPECT_FALSE(Shown("textNotificationMsg"));
  EXPECT_FALSE(GameManager::IsDragElementsEnabled());

  RunFor(0.4);
  EXPECT_TRUE(GameManager::IsDragElementsEnabled());
  EXPECT_TRUE(ui::FindTapPoint("buttonSettings"));
}

TEST_F(NavigationTest, HammeringNeverLeavesTheGameWithoutAScreen) {
  constexpr const char* kButtons[] = {"buttonSettings",       "buttonBack",
                                      "buttonChangeLanguage", "buttonClaim",
                                      "buttonHide",           "buttonEditCustomPhysicsQuality"};
  PlayIntro();
  // The fixed seed repeats the same moves on every run, so a failing round can be found again by
  // its number.
  RandomGenerator chance(7);
  for (int round = 0; round < 40; ++round) {
    // Rounds 3, 7, 11 and so on up to 39 start towards the developer screen, which brings its own
    // buttons into play.
    if (round % 4 == 3) {
      Navigation().ChangeScreen(ScreenId::DebugSettings);
    }
    for (int move = 0; move < 120; ++move) {
      // The number picks both move and button: 0 and 1 ask for the popup, 2 to 11 press Back, and
      // higher ones tap. So 14 gives 14 % 6 = 2, the language button, or one step if it cannot be
      // tapped.
      const int choice = chance.Range(0, 100);
      const char* button = kButtons[choice % std::size(kButtons)];
      if (choice < 2) {
        Navigation().ShowPopup(PopupId::LevelUp);
      } else if (choice < 12) {
        PressBack();
      } else if (ui::FindTapPoint(button)) {
        Tap(button);
      } else {
        Step();
      }
    }
    RunFor(1);
    // Up to four presses of Back must lead home, and each screen on the way must really be there,
    // not just be named as current.
    for (int level = 0; level < 4 && !Navigation().IsOnGameScreen(); ++level) {
      ASSERT_TRUE(Panels::Find(Navigation().CurrentScreen())->IsActiveAndEnabled()) << round;
      PressBack();
      RunFor(1);
    }
    ASSERT_TRUE(Navigation().IsOnGameScreen()) << round;
    ASSERT_TRUE(ui::FindTapPoint("buttonSettings")) << round;
    ASSERT_TRUE(ui::FindTapPoint("buttonVcGold")) << round;
    ASSERT_TRUE(GameManager::IsDragElementsEnabled()) << round;
    ASSERT_TRUE(CamerasController::Instance().CameraMain()->IsEnabled()) << round;
  }
}

}  // namespace
}  // namespace gb
