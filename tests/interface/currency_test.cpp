#include "interface/currency/ui_currency_animation_controller.h"
#include "interface/currency/ui_virtual_currency_gold.h"
#include "support/interface_fixture.h"

namespace gb {
namespace {

class CurrencyTest : public InterfaceTest {
 protected:
  CurrencyTest() { SkipTutorial(); }

  static void Earn(int gold) {
    Progression().AddGold(gold);
    GameManager::PlayGoldAnimation(false, true, nullptr, false);
  }
};

TEST_F(CurrencyTest, TheCounterWaitsForTheCoinsAndThenCountsUp) {
  PlayIntro();
  Earn(123'456);
  RunFor(1);
  EXPECT_EQ(Shown("textVcGold"), "0");
  EXPECT_EQ(Shown("textVcGoldAdded"), "+123.5k");
  RunFor(2);
  EXPECT_EQ(Shown("textVcGold"), "123.5k");
  EXPECT_FALSE(Shown("textVcGoldAdded"));
}

TEST_F(CurrencyTest, EveryFlightCompletesEvenWhenThePoolRunsOut) {
  constexpr int kFlights = 5;
  PlayIntro();
  int starts = 0;
  int arrivals = 0;
  int completions = 0;
  for (int i = 0; i < kFlights; ++i) {
    UICurrencyAnimationController::Instance().StartAnimation(
        {.currencyObject = CurrencyObject::Key,
         .tweenTo = &Panels::vcCurrencyGold->FlightTarget(),
         .actionOnAnimationStart = [&] { ++starts; },
         .actionOnEveryDestinationReached = [&] { ++arrivals; },
         .actionOnComplete = [&] { ++completions; }});
    Earn(10);
  }
  RunFor(3);
  EXPECT_EQ(starts, kFlights);
  EXPECT_EQ(arrivals, 10 * kFlights);
  EXPECT_EQ(completions, kFlights);
  EXPECT_EQ(Shown("textVcGold"), "50");
}

TEST_F(CurrencyTest, SpendingDuringAFlightLeavesNoStaleNumber) {
  PlayIntro();
  Earn(500);
  RunFor(0.3);
  Progression().SubtractGold(200);
  Panels::vcCurrencyGold->Refresh(true);
  RunFor(3);
  EXPECT_EQ(Shown("textVcGold"), "300");
}

// As on the slot machine, where the next spin's win is granted while the reels still turn.
TEST_F(CurrencyTest, AGainWhoseFlightIsStillToComeIsNotCountedByTheOneBefore) {
  PlayIntro();
  Earn(100);
  RunFor(0.5);
  Progression().AddGold(50);
  RunFor(2);
  EXPECT_EQ(Shown("textVcGold"), "100");
  GameManager::PlayGoldAnimation(false, true, nullptr, false);
  RunFor(3);
  EXPECT_EQ(Shown("textVcGold"), "150");
}

TEST_F(CurrencyTest, TheGoldCounterStepsDownForAChallengeAndBack) {
  PlayIntro();
  const ui::Box& box = Panels::vcCurrencyGold->GetBox();
  Panels::vcCurrencyGold->TweenToChallengePosition();
  RunFor(1);
  EXPECT_EQ(box.AnchoredPosition().y, -318);
  Panels::vcCurrencyGold->TweenToEndPosition();
  RunFor(1);
  EXPECT_EQ(box.AnchoredPosition().y, -108);
}

TEST_F(CurrencyTest, ACounterCalledBackWhileLeavingStays) {
  PlayIntro();
  Panels::vcCurrencyGold->TweenOutButtonVcGold();
  Step(3);
  Panels::vcCurrencyGold->TweenInButtonVcGold();
  RunFor(1);
  EXPECT_EQ(Shown("textVcGold"), "0");
}

}  // namespace
}  // namespace gb
