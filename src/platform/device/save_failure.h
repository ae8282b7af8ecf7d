#pragma once

#include <string>

namespace gb::platform {

struct DatabaseError;

/// Why the progress of this session is not reaching the disk, in the terms that the player is
/// told.
struct SaveFailure {
  enum class Cause {
    /// The disk, or the user's share of it, is full.
    DiskFull,
    /// The folder or one of the store's files may not be written.
    NotWritable,
    /// The data folder is no longer there.
    FolderGone,
    /// The folder is there, but the store's file in it is not the one the game opened.
    FileGone,
    /// Anything else; `detail` has the words of the store or the system.
    Other,
  };

  Cause cause;
  /// The data folder.
  std::string folder;
  std::string detail;

  bool operator==(const SaveFailure&) const = default;
};

/// What a failed write of the store in `folder` means for the player.
SaveFailure SaveFailureOf(const DatabaseError& error, const std::string& folder);

}  // namespace gb::platform
