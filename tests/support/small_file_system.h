#pragma once

#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

namespace gb::test {

/// A small file system of its own at the folder, seen only by this process and its children.
class SmallFileSystem {
 public:
  SmallFileSystem(const std::string& folder, std::string_view size) : folder_(folder) {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}", size).c_str()) != 0) {
      failure_ = std::strerror(errno);
      return;
    }
    mounted_ = true;
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  ~SmallFileSystem() {
    if (mounted_) {
      umount2(folder_.c_str(), MNT_DETACH);
    }
  }

  /// Why it could not be made; empty once it stands.
  const std::string& Failure() const { return failure_; }

  /// Gives back what `Fill` took.
  void Free() const { std::remove((folder_ + "/filler").c_str()); }

  /// Takes it to the last byte.
  void Fill() const {
    std::ofstream filler(folder_ + "/filler", std::ios::binary | std::ios::app);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }

 private:
  std::string folder_;
  std::string failure_;
  bool mounted_ = false;
};

}  // namespace gb::test
