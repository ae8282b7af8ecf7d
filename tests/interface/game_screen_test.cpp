/*
 * Runs the game screen through simulated time and checks what it offers and when: the gold bonus,
 * auto shredding, the free item, flown keys and the notice about the network. A test that needs
 * the tutorial done skips it before the intro, then lets time pass and reads controller states,
 * labels and tap points. The last test needs no scene and checks how two functions write a
 * duration.
 */
#include "game/machine/shredder_controller.h"
#include "game/save/save_data_manager.h"
#include "game/timers/auto_shredd_controller.h"
#include "interface/bonus/bonus_button_controller.h"
#include "interface/game_screen/ui_free_item_shortcut.h"
#include "interface/navigation/ui_screen.h"
#include "interface/text/duration_text.h"
#include "support/interface_fixture.h"

namespace gb {
namespace {

using BonusState = BonusButtonController::ButtonState;
using FreeItemState = ReviviZi::UIFreeItemShortcut::ButtonState;

class GameScreenTest : public InterfaceTest {
 protected:
  static BonusButtonController& Bonus() { return BonusButtonController::Instance(); }

  /// Whole seconds until the next offer of the gold bonus.
  int SecondsToOffer() {
    // The limit of 200 lies above the longest wait expected, 179. If no offer comes, the
    // expectation fails and the time run so far is returned.
    const double start = Clock::Time();
    EXPECT_TRUE(RunUntil([] { return Bonus().CurrentButtonState() == BonusState::Passive; }, 200));
    return RoundToInt(Clock::Time() - start);
  }
};

TEST_F(GameScreenTest, TheBonusIsOfferedSoonTwiceAfterTheTutorialAndThenSeldom) {
  PlayIntro();
  RunFor(40);
  EXPECT_EQ(Bonus().CurrentButtonState(), BonusState::Disabled);

  TutorialManager::Instance().SetStepUnlockItem(TutorialManager::UnlockItem::Finished, true);
  Bonus().ResetOnTutorial();
  // Each round takes the offer and then misses it, and the next wait is measured from there. The
  // third wait has to be far longer than the first two.
  for (const auto& [least, most] : {std::pair{20, 34}, {20, 34}, {120, 179}}) {
    const int seconds = SecondsToOffer();
    EXPECT_GE(seconds, least);
    EXPECT_LE(seconds, most);
    EXPECT_TRUE(Bonus().ForceBonusItem());
    Bonus().OnMissOutBonus();
  }
}

TEST_F(GameScreenTest, TheRunningBonusShowsOnTheMachineTheBadgeAndTheBar) {
  SkipTutorial();
  PlayIntro();
  const ShredderController& machine = ShredderController::Instance();
  Bonus().ActivateBonus();
  RunFor(15.5);
  EXPECT_NE(machine.BodyColor(), machine.DefaultShredderColor());
  EXPECT_EQ(Shown("textBonus"), "x3");
  // After 15.5 seconds the countdown stands between two whole seconds, so either text is accepted.
  EXPECT_TRUE(Shown("textTimeLeft") == "45s" || Shown("textTimeLeft") == "44s");

  // This makes 61.5 seconds in all, by when colour, badge and bar must be back to normal.
  RunFor(46);
  EXPECT_EQ(machine.BodyColor(), machine.DefaultShredderColor());
  EXPECT_FALSE(Shown("textBonus"));
  EXPECT_FALSE(Shown("textTimeLeft"));
}

TEST_F(GameScreenTest, TheAutoShredInvitationComesAndGoesButTheCountdownStays) {
  SkipTutorial();
  SaveDataManager::SetInt(SaveKeys::kSessionCount, 5);
  PlayIntro();
  EXPECT_TRUE(Shown("textAutoShredding"));
  EXPECT_EQ(Shown("textTimeAdditional"), "+1m");
  // The invitation stands at the start, is gone after 20 seconds, back after 70 and gone again
  // after 90.
  RunFor(20);
  EXPECT_FALSE(Shown("buttonAutoShred"));
  RunFor(50);
  EXPECT_TRUE(Shown("buttonAutoShred"));
  RunFor(20);
  EXPECT_FALSE(Shown("buttonAutoShred"));

  AutoShreddController::Instance().OnVideoSuccess();
  RunFor(25);
  EXPECT_TRUE(Shown("textTimeCurrent"));
  EXPECT_FALSE(Shown("textAutoShredding"));
}

TEST_F(GameScreenTest, TheFreeItemIsWithdrawnWhenTheLastObjectIsBought) {
  SkipTutorial();
  PlayIntro();
  // Moving the wall clock saves running six minutes of frames; the short run after it lets the
  // shortcut take notice.
  Clock::ShiftWallClock(TimeSpan::FromMinutes(6));
  RunFor(1.5);
  ASSERT_EQ(Panels::freeItemShortcut->CurrentState(), FreeItemState::Active);
  while (const auto next = Progression().NextItemToUnlock()) {
    Progression().UnlockElement(next->Id(), false, true);
  }
  // No time runs after the last purchase, so unlocking itself has to withdraw the offer.
  EXPECT_EQ(Panels::freeItemShortcut->CurrentState(), FreeItemState::Disabled);
}

TEST_F(GameScreenTest, AKeyIsCountedWhenItHasFlownToItsButton) {
  SkipTutorial();
  PlayIntro();
  Progression().AddKeys(1);
  RunFor(1);
  EXPECT_EQ(Shown("textKeys"), "0/3");
  RunFor(1);
  EXPECT_EQ(Shown("textKeys"), "1/3");
}

TEST_F(GameScreenTest, WithoutANetworkTheChallengesButtonSaysSoForFiveSeconds) {
  PlayIntro();
  Game().SetActiveChallenges(true);
  Panels::Find(ScreenId::Game)->AnimateIn(true);
  platform::Device::Current().SetReachable(false);
  Tap("buttonChallenges");
  // The notice still stands at 5 seconds, and at 6 the button can be tapped again.
  RunFor(5);
  EXPECT_TRUE(Shown("textInfoInternetConnection"));
  RunFor(1);
  EXPECT_TRUE(ui::FindTapPoint("buttonChallenges"));
}

TEST(DurationText, ChoosesItsUnits) {
  // From 120 seconds on, the rest below a minute is dropped, so 150 reads 2m. Between one and two
  // minutes seconds are kept, so 61 reads 61s, but exactly 60 reads 1m.
  for (const auto& [seconds, text] : {std::pair{3725, "1h 2m"},
                                      {3600, "1h 0m"},
                                      {150, "2m"},
                                      {120, "2m"},
                                      {90, "90s"},
                                      {61, "61s"},
                                      {60, "1m"},
                                      {45, "45s"}}) {
    EXPECT_EQ(BonusTimeText(TimeSpan::FromSeconds(seconds)), text);
  }
  // Here minutes and seconds stand together, as in 1m 15s for 75, and a rest of zero is left out.
  for (const auto& [seconds, text] :
       {std::pair{60, "1m"}, {75, "1m 15s"}, {45, "45s"}, {0, "0m"}, {3660, "1m"}}) {
    EXPECT_EQ(MinutesAndSecondsText(seconds), text);
  }
}

}  // namespace
}  // namespace gb
