/*
 * Runs the game under a lowered file size limit and checks that it goes on, leaving neither
 * partial files nor videos behind.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <filesystem>

#include "harness/running_game.h"

namespace gb::test {
namespace {

// The videos of the ads are larger than the limit, their pictures and the save smaller.
TEST(FileSizeLimit, CostsOnlyTheDownloadsThatReachIt) {
  const TemporaryFolder data;
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit lowered{rlim_t{500} << 10, limit.rlim_max};
  // A child process inherits the limit, so it is lowered to 500 * 1024 = 512000 bytes just for the
  // start of the game and put back right after for the test itself.
  setrlimit(RLIMIT_FSIZE, &lowered);
  RunningGame game(data.Path(), {"--remote", "ploxaVariant=0"});
  setrlimit(RLIMIT_FSIZE, &limit);

  game.AwaitGameScreen();
  for (int second = 0; second < 60 && game.Log().find("File too large") == std::string::npos;
       ++second) {
    game.Do("wait 1");
  }
  EXPECT_THAT(game.Log(), testing::HasSubstr("File too large"));
  game.Do("wait 2");
  game.Quit();

  for (const auto& file : std::filesystem::recursive_directory_iterator(data.Path())) {
    EXPECT_FALSE(file.path().string().ends_with(".tmp")) << file.path();
    EXPECT_NE(file.path().extension(), ".mp4") << file.path();
  }
}

}  // namespace
}  // namespace gb::test
