#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace gb::Vorlen::Utility {

/// The root that a path is relative to.
enum class TargetDirectory { Global, DataPath, PersistentDataPath, Cache, StreamingAssets };

/// Files by a path under one of the device's folders. A failure of the file system is quiet: a read
/// gives nothing, and a change answers false. The streaming assets cannot be changed.
class FileUtility {
 public:
  static constexpr std::string_view FileProtocol = "file://";
  static constexpr std::string_view DirectorySeparatorString = "/";

  static std::string GetGlobalPathToFile(const std::string& path, TargetDirectory directory);

  /// An empty packaged file counts as missing.
  static bool FileExists(const std::string& path, TargetDirectory directory);
  static bool DirectoryExists(const std::string& path, TargetDirectory directory);

  static std::optional<std::string> ReadBinaryFile(const std::string& path,
                                                   TargetDirectory directory);
  /// Every line of a packaged text ends in a line feed alone, the last one too.
  static std::optional<std::string> ReadTextFile(const std::string& path,
                                                 TargetDirectory directory);

  /// Creates the missing folders, and replaces the file in one step.
  static bool WriteBinaryFile(const std::string& path, std::string_view bytes,
                              TargetDirectory directory);
  static bool WriteTextFile(const std::string& path, std::string_view text,
                            TargetDirectory directory) {
    return WriteBinaryFile(path, text, directory);
  }

  /// Writes on a thread of its own, and calls back on that thread.
  static void WriteBinaryFileAsync(const std::string& path, std::string bytes,
                                   TargetDirectory directory,
                                   std::function<void(bool written)> callback = {});
  static void WriteTextFileAsync(const std::string& path, std::string text,
                                 TargetDirectory directory,
                                 std::function<void(bool written)> callback = {}) {
    WriteBinaryFileAsync(path, std::move(text), directory, std::move(callback));
  }

  /// Deleting what is not there succeeds.
  static bool DeleteFile(const std::string& path, TargetDirectory directory);
  /// Never replaces a file.
  static bool MoveFile(const std::string& source, const std::string& destination,
                       TargetDirectory directory);
  static bool CreateDirectory(const std::string& path, TargetDirectory directory);
  static bool DeleteDirectory(const std::string& path, TargetDirectory directory);

  /// Joins the parts that are not empty with one slash between them.
  static std::string CombinePath(std::initializer_list<std::string_view> parts);
  /// Makes a file address of a path that is not an address yet.
  static std::string FixPathFileProtocol(const std::string& path);
};

}  // namespace gb::Vorlen::Utility
