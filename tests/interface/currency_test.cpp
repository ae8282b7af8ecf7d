/*
 * Checks what the currency counters show while gains fly in, are spent, or arrive as a counter
 * leaves and returns. The tests change the balance through the progression and start flights or
 * tweens separately, then let game time run and compare the texts on screen. The balance and the
 * shown number are thus two things, and most cases are about the moments when they differ.
 */
#include <gmock/gmock.h>

#include "interface/currency/ui_currency_animation_controller.h"
#include "interface/currency/ui_virtual_currency_gold.h"
#include "support/interface_fixture.h"

namespace gb {
namespace {

using testing::Each;

class CurrencyTest : public InterfaceTest {
 protected:
  CurrencyTest() { SkipTutorial(); }

  // Changes the balance at once, then starts the flight that brings the counter after it.
  static void Earn(int gold) {
    Progression().AddGold(gold);
    GameManager::PlayGoldAnimation(false, true, nullptr, false);
  }
};

TEST_F(CurrencyTest, TheCounterWaitsForTheCoinsAndThenCountsUp) {
  PlayIntro();
  Earn(123'456);
  RunFor(1);
  // The coins are still in the air after one second: the gain is announced but not yet counted.
  EXPECT_EQ(Shown("textVcGold"), "0");
  EXPECT_EQ(Shown("textVcGoldAdded"), "+123.5k");
  RunFor(2);
  EXPECT_EQ(Shown("textVcGold"), "123.5k");
  // The text is off the screen now, so Shown has nothing to give.
  EXPECT_FALSE(Shown("textVcGoldAdded"));
}

TEST_F(CurrencyTest, EveryFlightCompletesEvenWhenThePoolRunsOut) {
  constexpr int kFlights = 5;
  PlayIntro();
  int starts = 0;
  int arrivals = 0;
  int completions = 0;
  // Every round starts two flights, one of keys and one of gold, so that they compete for pooled
  // objects.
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
  // Ten objects land per flight of keys, so five flights make 50 arrivals, but each flight starts
  // and completes once.
  EXPECT_EQ(arrivals, 10 * kFlights);
  EXPECT_EQ(completions, kFlights);
  EXPECT_EQ(Shown("textVcGold"), "50");
}

TEST_F(CurrencyTest, SpendingDuringAFlightLeavesNoStaleNumber) {
  PlayIntro();
  Earn(500);
  // Short enough that the coins are still flying when the 200 are spent. Their landing must not
  // bring back the 500.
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
  // No flight is started for this gain, so the balance is 150 while the first flight may count
  // only up to its own 100.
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
  // Three frames leave the way out unfinished, so the call back has to overrule a tween that is
  // still running.
  Step(3);
  Panels::vcCurrencyGold->TweenInButtonVcGold();
  RunFor(1);
  EXPECT_EQ(Shown("textVcGold"), "0");
}

TEST_F(CurrencyTest, TheGainRunsDownToNothingWithoutShowingPlusZero) {
  PlayIntro();
  const auto neverPlusZero = [this](double seconds) {
    // Looks at each frame, since a "+0" could be up for just one; 3 seconds make 180 frames. A
    // failed ASSERT leaves only this lambda, not the test.
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
      Step();
      ASSERT_NE(Shown("textVcGoldAdded"), "+0") << frame;
    }
  };
  Earn(500);
  neverPlusZero(3);
  EXPECT_FALSE(Shown("textVcGoldAdded"));
  Progression().AddGold(20);
  // Shows the gain without a flight, the second way in which the text can run down.
  Panels::vcCurrencyGold->ShowTextVcAdded();
  neverPlusZero(2);
  EXPECT_FALSE(Shown("textVcGoldAdded"));
}

TEST_F(CurrencyTest, ACounterComesBackWithTheBalanceAndCountsOnlyTheGain) {
  PlayIntro();
  Earn(123'456);
  RunFor(3);
  const auto away = [this] {
    Panels::vcCurrencyGold->TweenOutButtonVcGold();
    RunFor(1);
    Panels::vcCurrencyGold->TweenInButtonVcGold();
  };
  // What it reads each frame while it fades in and counts.
  const auto comeBack = [&] {
    // Ends by calling the counter back, so the loop sees its return from the first frame.
    away();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      if (const auto text = Shown("textVcGold")) {
        shown.push_back(*text);
      }
    }
    return shown;
  };
  // Nothing was gained while it was away, so no frame may show a count up from zero.
  EXPECT_THAT(comeBack(), Each(std::string("123.5k")));
  Progression().AddGold(10'000);
  const std::vector<std::string> shown = comeBack();
  ASSERT_FALSE(shown.empty());
  // The first reading may already have moved on a little from 123,456, so only its start is
  // compared. The count ends at 133,456, shown as 133.5k.
  EXPECT_THAT(shown.front(), testing::StartsWith("123."));
  EXPECT_EQ(shown.back(), "133.5k");
}

}  // namespace
}  // namespace gb
