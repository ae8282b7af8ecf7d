/*
 * Maps a path and a named device folder to a full path, and reads, writes, moves or deletes what
 * lies there. Calls that change something first pass MayChange, which logs and refuses the
 * streaming assets before the disk is touched; writes and moves also need a parent folder in the
 * full path. Failures of the file system arrive as error codes or results and leave as false or an
 * empty optional, while an undefined directory value throws.
 */
#include "framework/utility/file_utility.h"

#include <filesystem>
#include <stdexcept>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "framework/logging/log.h"
#include "platform/device/device.h"

namespace gb::Vorlen::Utility {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCannotModify = "You can't modify Streaming Assets in runtime!";
constexpr const char* kCannotWrite = "You can't write to Streaming assets in runtime!";

// Global has no root and would fall into the throwing default, so GetGlobalPathToFile has to sort
// it out before calling this.
std::string RootOf(TargetDirectory directory) {
  const platform::DevicePaths& paths = platform::Device::Current().Paths();
  switch (directory) {
    case TargetDirectory::DataPath:
      return paths.package;
    case TargetDirectory::PersistentDataPath:
      return paths.persistentData;
    case TargetDirectory::Cache:
      return paths.cache;
    case TargetDirectory::StreamingAssets:
      return paths.StreamingAssets();
    default:
      throw std::out_of_range("targetDirectory");
  }
}

bool MayChange(TargetDirectory directory, const char* refusal) {
  if (directory == TargetDirectory::StreamingAssets) {
    Log::Error(refusal);
    return false;
  }
  return true;
}

bool HasParentFolder(const std::string& fullPath) {
  if (!fs::path(fullPath).has_parent_path()) {
    Log::Error("Can't get parent directory of target path " + fullPath);
    return false;
  }
  return true;
}

}  // namespace

std::string FileUtility::GetGlobalPathToFile(const std::string& path, TargetDirectory directory) {
  // The path operator lets an absolute right-hand side replace the left one, so only a relative
  // `path` ends up under the root.
  return directory == TargetDirectory::Global ? path
                                              : (fs::path(RootOf(directory)) / path).string();
}

bool FileUtility::FileExists(const std::string& path, TargetDirectory directory) {
  std::error_code error;
  // One call tests both presence and emptiness: a missing file sets `error`. Outside the streaming
  // assets a file of size 0 still exists.
  const auto size = fs::file_size(GetGlobalPathToFile(path, directory), error);
  return !error && (size > 0 || directory != TargetDirectory::StreamingAssets);
}

bool FileUtility::DirectoryExists(const std::string& path, TargetDirectory directory) {
  std::error_code error;
  return fs::is_directory(GetGlobalPathToFile(path, directory), error);
}

std::optional<std::string> FileUtility::ReadBinaryFile(const std::string& path,
                                                       TargetDirectory directory) {
  Result<std::string> bytes = ReadFile(GetGlobalPathToFile(path, directory));
  return bytes ? std::optional(std::move(*bytes)) : std::nullopt;
}

std::optional<std::string> FileUtility::ReadTextFile(const std::string& path,
                                                     TargetDirectory directory) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::optional<std::string> text = ReadBinaryFile(path, directory);
  if (text && text->starts_with(kByteOrderMark)) {
    text->erase(0, kByteOrderMark.size());
  }
  // Text from the other directories keeps its line ends as stored; only the byte order mark is
  // gone.
  if (!text || directory != TargetDirectory::StreamingAssets) {
    return text;
  }
  // The pairs have to go first, since replacing lone carriage returns first would make two line
  // feeds of each pair. "a\r\nb\rc" becomes "a\nb\nc" and then gains its last line feed; empty
  // text stays empty.
  const std::string lines = ReplaceAll(ReplaceAll(*text, "\r\n", "\n"), "\r", "\n");
  return lines.empty() || lines.ends_with('\n') ? lines : lines + '\n';
}

bool FileUtility::WriteBinaryFile(const std::string& path, std::string_view bytes,
                                  TargetDirectory directory) {
  const std::string fullPath = GetGlobalPathToFile(path, directory);
  // The chain stops at the first refusal, so at most one of the two checks logs an error and
  // nothing is written after either.
  return MayChange(directory, kCannotWrite) && HasParentFolder(fullPath) &&
         WriteFile(fullPath, bytes);
}

void FileUtility::WriteBinaryFileAsync(const std::string& path, std::string bytes,
                                       TargetDirectory directory,
                                       std::function<void(bool)> callback) {
  std::string fullPath = GetGlobalPathToFile(path, directory);
  // Both checks run, and log, on the calling thread. Only their outcome travels on, so a refusal
  // still reaches the callback as false, from the new thread.
  const bool allowed = MayChange(directory, kCannotWrite) && HasParentFolder(fullPath);
  // The lambda owns the path, the bytes and the callback because the detached thread can outlive
  // the caller's variables. Nothing joins it, so the callback is the only notice that the write
  // has ended.
  std::thread([allowed, fullPath = std::move(fullPath), bytes = std::move(bytes),
               callback = std::move(callback)] {
    const bool written = allowed && WriteFile(fullPath, bytes);
    if (callback) {
      callback(written);
    }
  }).detach();
}

bool FileUtility::DeleteFile(const std::string& path, TargetDirectory directory) {
  if (!MayChange(directory, kCannotModify)) {
    return false;
  }
  std::error_code error;
  // `remove` answers false when there was nothing to remove, so absence is tested first to count
  // as success.
  return !FileExists(path, directory) || fs::remove(GetGlobalPathToFile(path, directory), error);
}

bool FileUtility::MoveFile(const std::string& source, const std::string& destination,
                           TargetDirectory directory) {
  if (!MayChange(directory, kCannotModify) || !FileExists(source, directory)) {
    return false;
  }
  // Tested beforehand because `rename` may silently replace an existing target.
  if (FileExists(destination, directory)) {
    Log::Error("Cannot move file to the occupied path.");
    return false;
  }
  const std::string target = GetGlobalPathToFile(destination, directory);
  if (!HasParentFolder(target)) {
    return false;
  }
  std::error_code error;
  // A failure here needs no check of its own: `rename` sets `error` anew, and fails if the folder
  // is still missing.
  fs::create_directories(fs::path(target).parent_path(), error);
  fs::rename(GetGlobalPathToFile(source, directory), target, error);
  return !error;
}

bool FileUtility::CreateDirectory(const std::string& path, TargetDirectory directory) {
  if (!MayChange(directory, kCannotModify)) {
    return false;
  }
  std::error_code error;
  fs::create_directories(GetGlobalPathToFile(path, directory), error);
  return !error;
}

bool FileUtility::DeleteDirectory(const std::string& path, TargetDirectory directory) {
  if (!MayChange(directory, kCannotModify)) {
    return false;
  }
  std::error_code error;
  // A path that is missing or names a file skips the removal, leaves `error` clear and so answers
  // true.
  if (DirectoryExists(path, directory)) {
    fs::remove_all(GetGlobalPathToFile(path, directory), error);
  }
  return !error;
}

std::string FileUtility::CombinePath(std::initializer_list<std::string_view> parts) {
  std::string path;
  for (const std::string_view part : parts) {
    // An empty part adds no slash, and neither does a path that already ends in one: "a/", "b",
    // "", "c" give "a/b/c".
    if (!part.empty() && !path.empty() && !path.ends_with(DirectorySeparatorString)) {
      path += DirectorySeparatorString;
    }
    path += part;
  }
  return path;
}

std::string FileUtility::FixPathFileProtocol(const std::string& path) {
  // The protocol already ends in a slash, so CombinePath adds none, and an absolute path yields
  // three slashes in a row.
  return Contains(path, "://") ? path : CombinePath({FileProtocol, path});
}

}  // namespace gb::Vorlen::Utility
