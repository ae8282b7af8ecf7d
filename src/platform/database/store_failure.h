#pragma once

#include <string>
#include <vector>

#include "base/result.h"

namespace gb::platform {

/// What is to blame when the device's store cannot be read or written.
enum class StoreCause {
  /// What the files hold cannot be read; the disk and the folder are not to blame.
  Damaged,
  DiskFull,
  /// A file of the store has reached the largest size that the system lets the game write.
  FileTooLarge,
  /// A file of the store, or its folder, may not be written.
  NotWritable,
  /// A folder or something else that is not a file stands where a file of the store belongs.
  NotAFile,
  /// A link stands where the store keeps a file of its own beside `prefs.db`.
  Link,
  /// A file stands where the data folder, or a folder above it, belongs.
  NotAFolder,
  /// The data folder, or a folder above it, is a link to nothing that exists.
  DanglingLink,
  /// The data folder, or a folder above it, is a link that leads through links back to itself.
  LinkLoop,
  /// The path is longer than the store can take.
  PathTooLong,
  /// A file of the store has gone from the disk.
  Gone,
  /// Another file has taken the place of the store's file, and is left as it is.
  Replaced,
  /// The folder of the store has gone from the disk.
  FolderGone,
  /// Another program holds the file.
  InUse,
  /// The disk answered a read or a write with an error.
  DiskError,
};

/// The one form in which a read or a write of the store fails: a line for the log in `message`,
/// and what the player is told is chosen by `cause`.
struct StoreFailure : Error {
  StoreCause cause = StoreCause::Damaged;
  /// The files concerned: those that have to be writable, or the one in the way.
  std::vector<std::string> files;
  /// Stored text that could not be read, for a copy to be kept; empty when there is none.
  std::string unreadableText;

  static StoreFailure Damaged(std::string message, std::string unreadableText = {}) {
    StoreFailure failure{{std::move(message)}};
    failure.unreadableText = std::move(unreadableText);
    return failure;
  }
};

/// A read or a write of the store, which fails with a `StoreFailure`.
template <class T = void>
using StoreResult = Result<T, StoreFailure>;

}  // namespace gb::platform
