#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "base/files.h"
#include "harness/running_game.h"

namespace gb::test {
namespace {

/// A small file system of its own at the folder, seen only by this process and its children,
/// and filled to the last byte.
class FullFileSystem {
 public:
  explicit FullFileSystem(const std::string& folder) : folder_(folder) {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") != 0) {
      failure_ = std::strerror(errno);
      return;
    }
    mounted_ = true;
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  FullFileSystem(const FullFileSystem&) = delete;
  FullFileSystem& operator=(const FullFileSystem&) = delete;
  ~FullFileSystem() {
    if (mounted_) {
      umount2(folder_.c_str(), MNT_DETACH);
    }
  }

  /// Why it could not be made; empty once it stands.
  const std::string& Failure() const { return failure_; }

 private:
  std::string folder_;
  std::string failure_;
  bool mounted_ = false;
};

// The graphics driver would keep its compiled programs in the user's cache folder, in a file it
// writes through a mapping, which a full disk answers with SIGBUS.
TEST(FullDisk, ACacheFolderOnAFullDiskCostsNoDrawing) {
  const TemporaryFolder data;
  const TemporaryFolder cache;
  const FullFileSystem full(cache.Path());
  if (!full.Failure().empty()) {
    GTEST_SKIP() << "cannot make a file system of its own here: " << full.Failure();
  }
  RunningGame game(data.Path(), {}, {"HOME=" + cache.Path(), "XDG_CACHE_HOME=" + cache.Path()});
  game.Do(fmt::format("shot {}/shot.png", data.Path()));
  game.Quit();
  EXPECT_TRUE(FileExists(data / "shot.png"));
}

}  // namespace
}  // namespace gb::test
