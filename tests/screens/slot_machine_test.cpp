/*
 * Spins the slot machine on its real screen and compares what the reels show with the reward that
 * was decided. One test follows whole spins from button to reward, one measures a single reel's
 * travel, and one feeds in remote values that make no sense. Remote values are set before the
 * screen opens, and each check waits for the reels to have had time to stop.
 */
#include <set>

#include "interface/navigation/ui_screen.h"
#include "interface/widgets/ui_progress_bar.h"
#include "screens/build_screens.h"
#include "screens/slot_machine/reel_symbols.h"
#include "screens/slot_machine/ui_slot_machine_controller.h"
#include "screens/slot_machine/ui_slot_machine_track_controller.h"
#include "support/interface_fixture.h"

namespace gb {
namespace {

using Reel = ReviviZi::UISlotMachineTrackController;
using Slots::SlotMachineManager;

class SlotMachineScreenTest : public InterfaceTest {
 protected:
  void BuildScene(Node& root) override {
    InterfaceTest::BuildScene(root);
    BuildScreens();
  }

  void Open() {
    SkipTutorial();
    PlayIntro();
    Navigation().ChangeScreen(ScreenId::SlotMachine);
    RunFor(1);
  }

  template <class T>
  static std::vector<T*> Parts() {
    // Searches only under the slot machine's panel; the order found is also the order in which the
    // reels are expected to stop.
    return Panels::Find(ScreenId::SlotMachine)->GetNode().GetAllInChildren<T>();
  }
};

TEST_F(SlotMachineScreenTest, ReelsStopInOrderOnTheSymbolsThatWerePaid) {
  // All but the objects, whose popup would be in the way.
  SetRemote("slotsBasicChances", "0,0,1,1,1,1,1,1,1,1,1,1");
  Open();
  SlotMachineManager::SetEnergy(60);
  const std::vector reels = Parts<Reel>();
  std::vector<Reel*> stops;
  for (Reel* reel : reels) {
    reel->onSpinCompleted.Subscribe(reel, [&stops, reel] { stops.push_back(reel); });
  }

  std::set<SlotContentType> paid;
  for (int spin = 0; spin < 50; ++spin) {
    stops.clear();
    Tap("buttonSpin");
    // Long enough that holding the button can switch auto-spin on during the first spin.
    RunFor(1.2);
    ASSERT_LT(stops.size(), reels.size());
    RunFor(1);
    // Comparing the whole list checks the order and that each reel reported exactly once.
    ASSERT_EQ(stops, reels);
    const Slots::Reward reward = *SlotMachineManager::Instance().LastReward();
    const SlotContentType symbol = TranslateRewardTypeToSlotContentType(reward.rewardType);
    const auto shown = std::ranges::count(reels, symbol, &Reel::CenteredSymbol);
    // Tier 0 shows the paid symbol on three reels, tier 1 on two and tier 2 on one.
    EXPECT_EQ(shown, 3 - reward.vcPackTier) << ToString(symbol);
    paid.insert(symbol);
  }
  EXPECT_EQ(paid.size(), 6u);
}

TEST_F(SlotMachineScreenTest, ReelTurnsTwiceAndOnToItsClampedTarget) {
  Open();
  Reel& reel = *Parts<Reel>().front();
  const auto spinTo = [&](int slot) {
    const float before = reel.Travel();
    reel.SpinReel(slot);
    RunFor(2);
    return reel.Travel() - before;
  };
  // Not checked: it only brings the reel to slot 0, so that the distances below start from a known
  // place.
  spinTo(0);
  EXPECT_EQ(spinTo(0), 16);
  // With eight slots to a turn, 99 ends on the last slot, 7; 19 more reach slot 2, and 22 more
  // reach slot 0, to which -5 is clamped.
  EXPECT_EQ(spinTo(99), 15);
  EXPECT_EQ(spinTo(2), 19);
  EXPECT_EQ(spinTo(-5), 22);
}

TEST_F(SlotMachineScreenTest, CopesWithUnusableRemoteValues) {
  SetRemote("energyLimit", "0");
  SetRemote("slotsAvailableContent", "4");
  Open();
  // A limit of zero leaves the bar without a range, and it must still give a plain 0.
  EXPECT_EQ(Parts<ReviviZi::UIProgressBar>().front()->CurrentValue(), 0);
  EXPECT_TRUE(Shown("textCurrentEnergy")->starts_with("20/0"));
  Tap("buttonSpin");
  RunFor(2.2);
  EXPECT_FALSE(Parts<UISlotMachineController>().front()->IsSlotMachineSpinning());
}

}  // namespace
}  // namespace gb
