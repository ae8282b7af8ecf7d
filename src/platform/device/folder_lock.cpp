/*
 * Takes an exclusive flock on an open folder and holds it for as long as the descriptor stays
 * open, without waiting when another holder has it.
 */
#include "platform/device/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gb::platform {

Result<std::unique_ptr<FolderLock>> FolderLock::Acquire(const std::string& folder) {
  // Without O_CLOEXEC a program started by the game would inherit the descriptor and could keep
  // the lock after the game ends.
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    return Error{fmt::format("The folder {} cannot be opened: {}.", folder, std::strerror(errno))};
  }
  // Owned before the lock is tried, so that the refusal below also closes the descriptor.
  std::unique_ptr<FolderLock> lock(new FolderLock(descriptor));
  // Any other failure means a file system without locks, which is no reason not to play.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return Error{fmt::format(
        "Another game is already running on {}. Close it, or give this one its own --data-dir.",
        folder)};
  }
  return lock;
}

bool FolderLock::Holds(const std::string& folder) const {
  // Device and inode together identify a folder, whatever its path.
  struct stat locked {};
  struct stat found {};
  return fstat(descriptor_, &locked) == 0 && stat(folder.c_str(), &found) == 0 &&
         locked.st_dev == found.st_dev && locked.st_ino == found.st_ino;
}

FolderLock::~FolderLock() {
  close(descriptor_);
}

}  // namespace gb::platform
