#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/files.h"
#include "harness/running_game.h"
#include "support/small_file_system.h"

namespace gb::test {
namespace {

std::vector<std::string> CacheIn(const std::string& folder) {
  return {"HOME=" + folder, "XDG_CACHE_HOME=" + folder, "MESA_SHADER_CACHE_DISABLE=false"};
}

enum class Fills { BeforeTheStart, AfterTheStart };

/// The driver keeps its compiled programs in the user's cache folder, with an index that it writes
/// through a mapping, which a full disk answers with SIGBUS. Without a window, drawing begins at
/// the first picture, so that is when the driver compiles.
void ExpectAPictureWithTheCacheOn(std::string_view diskSize, Fills when) {
  const TemporaryFolder data;
  const TemporaryFolder cache;
  const SmallFileSystem disk(cache.Path(), diskSize);
  if (!disk.Failure().empty()) {
    GTEST_SKIP() << "cannot make a file system of its own here: " << disk.Failure();
  }
  if (when == Fills::BeforeTheStart) {
    disk.Fill();
  }
  RunningGame game(data.Path(), {}, CacheIn(cache.Path()));
  game.AwaitGameScreen();
  if (when == Fills::AfterTheStart) {
    disk.Fill();
  }
  game.Do(fmt::format("shot {}/shot.png", data.Path()));
  game.Quit();
  EXPECT_TRUE(FileExists(data / "shot.png"));
}

TEST(FullDisk, ACacheFolderOnAFullDiskCostsNoDrawing) {
  ExpectAPictureWithTheCacheOn("1m", Fills::BeforeTheStart);
}

// Room enough at the start for the cache to be used.
TEST(FullDisk, ACacheFolderThatFillsAfterTheStartCostsNoDrawing) {
  ExpectAPictureWithTheCacheOn("40m", Fills::AfterTheStart);
}

TEST(FullDisk, CompiledProgramsAreKeptWhereThereIsRoom) {
  const TemporaryFolder data;
  const TemporaryFolder cache;
  RunningGame game(data.Path(), {}, CacheIn(cache.Path()));
  game.Do(fmt::format("shot {}/shot.png", data.Path()));
  game.Quit();
  const std::string index = cache.Path() + "/mesa_shader_cache/index";
  struct stat status {};
  ASSERT_EQ(stat(index.c_str(), &status), 0) << index;
  EXPECT_GE(status.st_blocks * 512, status.st_size)
      << "the index has pages that are not on the disk";
  EXPECT_GT(std::distance(std::filesystem::directory_iterator(cache.Path() + "/mesa_shader_cache"),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace gb::test
