#include <gtest/gtest.h>

#include "harness/running_game.h"
#include "support/loopback_socket.h"
#include "support/temporary_folder.h"

namespace gb::test {
namespace {

// The impression collector's request has no time-out, so a quit that waited for it would never end.
TEST(SilentServer, HoldsUpNeitherPlayNorQuitting) {
  // Takes connections and never answers.
  const LoopbackSocket server;
  const TemporaryFolder folder;
  PrepareLateGameSave(folder.Path());
  RunningGame game(folder.Path(), {"--services", server.Address(), "--remote", "adsMinSession=0"});
  game.AwaitGameScreen();
  game.Await("tap adBanner");

  const nlohmann::json gold = game.Do("state")["gold"];
  game.Do("show LevelUp");
  game.Await("tap buttonClaim");
  game.Do("wait 3");
  EXPECT_GT(game.Do("state")["gold"], gold);
  game.Quit();
}

}  // namespace
}  // namespace gb::test
