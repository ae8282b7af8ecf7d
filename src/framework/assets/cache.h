#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "framework/types/type_builder.h"
#include "framework/utility/file_utility.h"

namespace gb::Vorlen::Assets {

/// The sidecar of a cached file.
struct AssetMetadata {
  std::uint32_t fileVersion = 0;
  /// As the answer that brought the file gave it.
  std::optional<std::string> mimeType;
  std::string fileExtension;

  /// With the extension that goes with exactly that type, if any does.
  static AssetMetadata For(std::uint32_t version, std::optional<std::string> mimeType);
  static void Describe(TypeBuilder<AssetMetadata>& type);
};

struct CachedFile {
  std::string basePath;
  AssetMetadata metadata;

  std::string Path() const { return basePath + metadata.fileExtension; }
};

/// While any copy of it lives, the entry that it names is in use and kept within the budget.
using CacheHold = std::shared_ptr<const void>;

/// The versioned store of downloaded files, under the persistent data folder.
///
/// An entry is named by its base path. Its sidecar lies at that path with ".meta", and its file at
/// that path with the extension which the sidecar gives. A file without a sidecar is not cached,
/// and a damaged sidecar is deleted as soon as it is met. The cache deletes only files that it
/// names so: a folder that it shares with others keeps their files.
class Cache {
 public:
  static constexpr auto CacheTargetDirectory = Utility::TargetDirectory::PersistentDataPath;
  static constexpr std::string_view MetaExtension = ".meta";
  /// What all entries together may take. The ads' creatives of a session need a fraction of it.
  static constexpr std::uintmax_t BudgetBytes = std::uintmax_t{64} << 20;

  static std::string FullPath(const std::string& relativePath);

  /// The entry, whether or not its file is still there.
  static std::optional<CachedFile> LoadFileMeta(const std::string& basePath);
  /// Where the entry's file is; without an entry, the base path itself.
  static std::string GetFilePath(const std::string& basePath);
  static bool ContainsFile(const std::string& basePath);
  static bool IsCachedVersionUpToDate(const std::string& basePath, std::uint32_t requiredVersion);
  /// The file of a temporary resource, if it is up to date. This counts as an access.
  static std::optional<std::string> GetCachedFilePathForUrl(const std::string& remoteUrl,
                                                            std::uint32_t version);
  /// The entries below a folder, at any depth.
  static std::vector<CachedFile> GetFilesInDirectory(const std::string& relativePathToSearch);
  /// The smallest time for a file that is missing.
  static DateTime GetLastAccessTimeToFile(const std::string& relativePath);

  /// Where a download for the entry is saved until it becomes the entry. It bears a draft's name,
  /// so that a file left there by a crash goes at the next start.
  static std::string LandingPathOf(const std::string& basePath);
  /// Makes an entry of the file that was just saved at the landing path, in place of any earlier
  /// one. Gives the path that the file has now, or nothing if that failed.
  static std::optional<std::string> CreateFileMeta(const std::string& basePath,
                                                   const AssetMetadata& metadata);
  /// Replaces any entry at the new base path.
  static void MoveFile(const std::string& oldBasePath, const std::string& newBasePath);
  static void DeleteFile(const std::string& basePath, bool deleteEmptyParentDirectories);

  /// Marks the entry as in use until the hold is released. Any thread may hold and release.
  static CacheHold Hold(const std::string& basePath);
  static bool IsHeld(const std::string& basePath);

  /// Deletes the entries used longest ago that nothing holds, until all take at most the budget.
  /// The entry just stored at `newBasePath`, if any, is deleted instead when even without them the
  /// ones in use would leave no room for it; the answer tells whether it stayed.
  static bool KeepWithinBudget(std::uintmax_t budgetBytes, const std::string& newBasePath = {});
  /// Deletes below a folder the drafts that an interrupted write left.
  static void DeleteLeftovers(const std::string& relativeFolder);
  /// A folder of the cache that is a link leads out of the data folder: the cache then keeps,
  /// reads and deletes no file in it.
  static bool IsUsableFolder(const std::string& relativeFolder);
};

}  // namespace gb::Vorlen::Assets
