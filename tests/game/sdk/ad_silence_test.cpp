/*
 * Plays a rewarded video twice, once long enough for the reward and once closed early, and checks
 * that the master volume is 0 meanwhile and returns to the player's 0.7, not to 1.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/ui/inspection.h"
#include "game/sdk/duder_uzurido.h"
#include "support/game_fixture.h"

namespace gb {
namespace {

using AdSilenceTest = GameTest;

TEST_F(AdSilenceTest, TheGameIsSilentExactlyWhileAVideoIsOnScreen) {
  StartGame();
  RunFor(0.5);
  Audio::Current().SetMasterVolume(0.7f);
  for (const bool watches : {true, false}) {
    std::optional<bool> rewarded;
    DUDERUzurido::WatchVideo([&](bool success) { rewarded = success; }, VideoVariant::WelcomeBack);
    // Closing after 5.5 seconds earns the reward, after 1 it does not.
    RunFor(watches ? 5.5 : 1);
    EXPECT_EQ(Audio::Current().MasterVolume(), 0);

    Input::Current().Submit(PointerPress{*ui::FindTapPoint("adClose")});
    Input::Current().Submit(PointerRelease{});
    RunFor(1.2);
    EXPECT_EQ(rewarded, watches);
    EXPECT_EQ(Audio::Current().MasterVolume(), 0.7f);
  }
}

}  // namespace
}  // namespace gb
