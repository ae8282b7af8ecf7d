/*
 * Sorts a database error into the cause told to the player; the tests run in a fixed order and the
 * first match wins.
 */
#include "platform/device/save_failure.h"

#include <sqlite3.h>

#include <cerrno>
#include <filesystem>

#include "platform/database/database.h"

namespace gb::platform {

SaveFailure SaveFailureOf(const DatabaseError& error, const std::string& folder) {
  using enum SaveFailure::Cause;
  const auto failure = [&](SaveFailure::Cause cause) {
    return SaveFailure{cause, folder, error.what()};
  };
  // The low byte holds SQLite's primary code: SQLITE_READONLY_DBMOVED is 1032, and 1032 & 0xff =
  // 8, SQLITE_READONLY.
  const int primary = error.code & 0xff;
  const int system = error.systemError;
  if (primary == SQLITE_FULL || system == ENOSPC || system == EDQUOT || system == EFBIG) {
    return failure(DiskFull);
  }
  std::error_code ignored;
  // Tested before SQLITE_CANTOPEN, which would otherwise claim a missing folder as NotWritable.
  if (system == ENOENT && !std::filesystem::is_directory(folder, ignored)) {
    return failure(FolderGone);
  }
  if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH ||
      primary == SQLITE_CANTOPEN || system == EACCES || system == EPERM || system == EROFS) {
    return failure(NotWritable);
  }
  return failure(Other);
}

}  // namespace gb::platform
