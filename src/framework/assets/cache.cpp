/*
 * Keeps downloaded files on disk as entries, each a file with a sidecar that records its version,
 * type and extension. A download is saved at the landing path, CreateFileMeta turns it into an
 * entry, lookups read the sidecar through LoadFileMeta to find the file, and KeepWithinBudget
 * removes the entries used longest ago. That state lies in the file system, where the time of
 * change doubles as the time of access; memory holds just the counts of holds, guarded by a mutex.
 * A lookup can change the disk, since a damaged sidecar is deleted along with its files.
 */
#include "framework/assets/cache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "base/clock.h"
#include "base/text.h"
#include "framework/assets/assets_utility.h"
#include "framework/logging/log.h"
#include "framework/serialization/json.h"

namespace gb::Vorlen::Assets {
namespace {

namespace fs = std::filesystem;
using Utility::FileUtility;

constexpr auto kRoot = Cache::CacheTargetDirectory;

// Searched from the front by For, and used again to guess file names when a sidecar is unreadable
// or a temporary file must be recognised. An extension added here therefore widens what the cache
// may delete.
constexpr std::pair<std::string_view, const char*> kExtensionsByType[] = {
    {"video/mp4", ".mp4"}, {"text/html", ".html"}, {"image/png", ".png"},
    {"image/gif", ".gif"}, {"image/jpg", ".jpg"},  {"image/jpeg", ".jpg"},
};

std::string SidecarOf(const std::string& basePath) {
  return basePath + std::string(Cache::MetaExtension);
}

// The first component, on which the link check is made: "Temp/a_1" gives "Temp", and a path
// without a slash gives itself.
std::string_view FolderOf(std::string_view relativePath) {
  return relativePath.substr(0, relativePath.find('/'));
}

// The file deletions here go through this function, so that the link check comes before each of
// them. A failure is logged and not reported to the caller.
void Delete(const std::string& relativePath) {
  if (!Cache::IsUsableFolder(std::string(FolderOf(relativePath)))) {
    return;
  }
  if (!FileUtility::DeleteFile(relativePath, kRoot)) {
    Log::WarningFormat("Error while deleting file '{0}', because of I/O Exception.", relativePath);
  }
}

// The cache's own folder stays, and so does everything above it.
void DeleteEmptyFoldersFrom(fs::path folder) {
  if (!Cache::IsUsableFolder(std::string(FolderOf(folder.string())))) {
    return;
  }
  // Climbs from the path itself and stops before the top folder: "AssetBundles/a/b" tries
  // "AssetBundles/a/b" and "AssetBundles/a", and ends at "AssetBundles", whose parent is empty. A
  // folder that still has contents stays, and its parents then stay too.
  for (; folder.has_parent_path() && folder.parent_path().has_relative_path();
       folder = folder.parent_path()) {
    // This removes a folder only if it is empty.
    std::error_code notEmpty;
    if (FileUtility::DirectoryExists(folder, kRoot)) {
      fs::remove(Cache::FullPath(folder), notEmpty);
    }
  }
}

// File systems no longer keep access times reliably, so the time of change stands for it.
void MarkAccessed(const std::string& relativePath) {
  // Whole seconds, which is also the precision at which GetLastAccessTimeToFile reads the time
  // back.
  const timespec now{Truncate<time_t>(Clock::UtcNow().SinceUnixEpoch().TotalSeconds()), 0};
  const timespec times[] = {now, now};
  utimensat(AT_FDCWD, Cache::FullPath(relativePath).c_str(), times, 0);
}

std::optional<AssetMetadata> ParseSidecar(const std::string& text) {
  // The reader takes what is no object for one with every member missing.
  if (!text.starts_with('{') || !text.ends_with('}')) {
    return std::nullopt;
  }
  try {
    const auto metadata = Json::DeserializeFromString<AssetMetadata>(text, Json::kOwnFiles);
    // The extension is appended to the base path, so one with a slash would name a file in another
    // folder. It counts as damage.
    return Contains(metadata.fileExtension, "/") ? std::nullopt : std::optional(metadata);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool IsDecimal(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The temporary files' folder holds only base paths of one form, named after their address: its
/// file name, "_" and a hash, written as the cache writes it. Anything else there is not the
/// cache's.
bool IsTemporaryBaseName(std::string_view name) {
  const size_t separator = name.rfind('_');
  if (separator == std::string_view::npos) {
    return false;
  }
  // The magnitude of a 32-bit hash, or the one hash that has none.
  const std::string_view hash = name.substr(separator + 1);
  // Ten digits are compared as text, which orders them like numbers because the lengths are equal:
  // "2147483647" passes and "2147483648" does not. Leading zeros, as in "007", are refused because
  // a printed number has none.
  return hash == "-2147483648" ||
         (IsDecimal(hash) && hash.size() <= 10 && (hash == "0" || hash.front() != '0') &&
          (hash.size() < 10 || hash <= "2147483647"));
}

/// What a draft that a write cut short left beside it was to become, a draft's draft included.
std::optional<std::string_view> DraftOf(std::string_view name) {
  std::optional<std::string_view> drafted;
  // Each round strips a number and ".tmp": "a_1.meta.0.tmp" gives "a_1.meta", and
  // "a_1.0.tmp.3.tmp" gives "a_1". A name such as "notes.tmp" has no number before the ending and
  // is no draft.
  while (name.ends_with(".tmp")) {
    const std::string_view stem = name.substr(0, name.size() - 4);
    const size_t dot = stem.rfind('.');
    if (dot == std::string_view::npos || !IsDecimal(stem.substr(dot + 1))) {
      break;
    }
    name = stem.substr(0, dot);
    drafted = name;
  }
  return drafted;
}

/// Whether the cache may have written a file of that name in the temporary files' folder: an
/// entry's file or sidecar, or a draft of one.
bool IsTemporaryFileName(std::string_view name) {
  // A draft is judged by the name it was to become, so "pic_12.png.0.tmp" is tested as
  // "pic_12.png" and then as the base name "pic_12".
  name = DraftOf(name).value_or(name);
  if (name.ends_with(Cache::MetaExtension)) {
    return IsTemporaryBaseName(name.substr(0, name.size() - Cache::MetaExtension.size()));
  }
  for (const auto& [type, extension] : kExtensionsByType) {
    if (name.ends_with(extension)) {
      return IsTemporaryBaseName(name.substr(0, name.size() - std::string_view(extension).size()));
    }
  }
  return IsTemporaryBaseName(name);
}

/// The files of the cache below one of its folders, by their paths relative to the cache. In the
/// temporary files' folder these are the files at its top that bear the cache's names; it makes no
/// folders there, so it enters none. No link is followed.
std::vector<std::string> PathsBelow(const std::string& relativeFolder) {
  std::vector<std::string> paths;
  if (!Cache::IsUsableFolder(std::string(FolderOf(relativeFolder)))) {
    return paths;
  }
  const fs::path root = Cache::FullPath(relativeFolder);
  const bool isFlat = FolderOf(relativeFolder) == AssetsUtility::TemporaryFilesRelativePath;
  std::error_code error;
  // A folder that is missing or cannot be opened sets the error, and the result is empty. An error
  // on the way ends the walk with the paths found so far.
  for (fs::recursive_directory_iterator file(root, error), end; !error && file != end;
       file.increment(error)) {
    std::error_code unreadable;
    // The status of the link itself is taken, so a link to a file does not pass as a regular file
    // below.
    const fs::file_status status = file->symlink_status(unreadable);
    if (isFlat) {
      file.disable_recursion_pending();
    }
    const std::string name = file->path().filename();
    if (fs::is_regular_file(status) && (!isFlat || IsTemporaryFileName(name))) {
      paths.push_back(relativeFolder / file->path().lexically_relative(root));
    }
  }
  return paths;
}

/// How many holds each entry has, by base path.
struct Holds {
  // Guards the counts, since holds may come and go on any thread. A key is present just while its
  // count is above zero, which is what IsHeld relies on.
  std::mutex mutex;
  std::map<std::string, int> counts;

  static Holds& Instance() {
    static Holds holds;
    return holds;
  }
};

/// Releases its entry when the last copy of the hold goes.
class HoldOfEntry {
 public:
  explicit HoldOfEntry(std::string basePath) : basePath_(std::move(basePath)) {
    Holds& holds = Holds::Instance();
    const std::lock_guard lock(holds.mutex);
    ++holds.counts[basePath_];
  }
  // A copy would lower the count a second time when it is destroyed. Sharing happens through the
  // shared pointer that Hold returns.
  HoldOfEntry(const HoldOfEntry&) = delete;
  HoldOfEntry& operator=(const HoldOfEntry&) = delete;
  ~HoldOfEntry() {
    Holds& holds = Holds::Instance();
    const std::lock_guard lock(holds.mutex);
    // The constructor added the key and it stays until the last hold goes, so the search succeeds.
    // With two separate holds on one entry, the first release leaves 1 and the second erases the
    // key.
    if (const auto found = holds.counts.find(basePath_); --found->second == 0) {
      holds.counts.erase(found);
    }
  }

 private:
  std::string basePath_;
};

// An entry of a higher version counts as up to date too; the callers that care compare the
// versions again and warn. A sidecar whose file is gone gives nothing.
std::optional<CachedFile> FindUpToDate(const std::string& basePath, std::uint32_t version) {
  std::optional<CachedFile> entry = Cache::LoadFileMeta(basePath);
  const bool isUsable = entry && entry->metadata.fileVersion >= version &&
                        FileUtility::FileExists(entry->Path(), kRoot);
  return isUsable ? entry : std::nullopt;
}

}  // namespace

AssetMetadata AssetMetadata::For(std::uint32_t version, std::optional<std::string> mimeType) {
  for (const auto& [type, extension] : kExtensionsByType) {
    // The whole text must match: "image/jpeg" gives ".jpg", while "image/jpeg; q=1" or a missing
    // type leaves the extension empty, and the file then lies at the base path itself.
    if (mimeType == type) {
      return {version, std::move(mimeType), extension};
    }
  }
  return {version, std::move(mimeType)};
}

void AssetMetadata::Describe(TypeBuilder<AssetMetadata>& type) {
  type.Name("Vorlen.Assets.AssetMetadata")
      .Field("fileVersion", &AssetMetadata::fileVersion)
      .Field("mimeType", &AssetMetadata::mimeType)
      .Field("fileExtension", &AssetMetadata::fileExtension);
}

std::string Cache::LandingPathOf(const std::string& basePath) {
  // The number before ".tmp" is what makes DraftOf recognise this name, so the two must change
  // together.
  return basePath + ".0.tmp";
}

std::string Cache::FullPath(const std::string& relativePath) {
  return FileUtility::GetGlobalPathToFile(relativePath, kRoot);
}

std::optional<CachedFile> Cache::LoadFileMeta(const std::string& basePath) {
  if (!IsUsableFolder(std::string(FolderOf(basePath)))) {
    return std::nullopt;
  }
  if (!FileUtility::FileExists(SidecarOf(basePath), kRoot)) {
    return std::nullopt;
  }
  const std::optional<std::string> text = FileUtility::ReadTextFile(SidecarOf(basePath), kRoot);
  // A sidecar that exists but cannot be read becomes empty text here, which ParseSidecar refuses,
  // so it is handled as damaged.
  if (std::optional<AssetMetadata> metadata = ParseSidecar(std::string(Trim(text.value_or(""))))) {
    return CachedFile{basePath, std::move(*metadata)};
  }
  Log::WarningFormat("Deleting the damaged cache sidecar '{0}'.", SidecarOf(basePath));
  Delete(SidecarOf(basePath));
  Delete(basePath);
  // The extension was known only to the sidecar, so each one that For can assign is tried.
  for (const auto& [type, extension] : kExtensionsByType) {
    Delete(basePath + extension);
  }
  return std::nullopt;
}

std::string Cache::GetFilePath(const std::string& basePath) {
  const std::optional<CachedFile> entry = LoadFileMeta(basePath);
  return entry ? entry->Path() : basePath;
}

bool Cache::ContainsFile(const std::string& basePath) {
  // Versions are unsigned, so requiring 0 accepts any version and leaves the file's presence as
  // the test.
  return FindUpToDate(basePath, 0).has_value();
}

bool Cache::IsCachedVersionUpToDate(const std::string& basePath, std::uint32_t requiredVersion) {
  const std::optional<CachedFile> entry = FindUpToDate(basePath, requiredVersion);
  if (entry && entry->metadata.fileVersion > requiredVersion) {
    Log::WarningFormat(
        "Cached resource '{0}' version is higher than required. It can cause "
        "unexpected error in future updates.",
        basePath);
  }
  return entry.has_value();
}

std::optional<std::string> Cache::GetCachedFilePathForUrl(const std::string& remoteUrl,
                                                          std::uint32_t version) {
  const std::optional<CachedFile> entry =
      FindUpToDate(AssetsUtility::GetTemporaryCachePathForUrl(remoteUrl), version);
  if (!entry) {
    return std::nullopt;
  }
  if (entry->metadata.fileVersion > version) {
    Log::WarningFormat(
        "Cached resource for URL '{0}' version is higher than required. It can "
        "cause unexpected error in future updates.",
        remoteUrl);
  }
  // This moves the entry to the end of the order in which KeepWithinBudget deletes. The other
  // lookups leave the time alone.
  MarkAccessed(entry->Path());
  return entry->Path();
}

std::vector<CachedFile> Cache::GetFilesInDirectory(const std::string& relativePathToSearch) {
  std::vector<std::string> basePaths;
  for (const std::string& path : PathsBelow(relativePathToSearch)) {
    if (path.ends_with(MetaExtension)) {
      basePaths.push_back(path.substr(0, path.size() - MetaExtension.size()));
    }
  }
  // Only now, since reading a sidecar may delete files.
  std::vector<CachedFile> entries;
  for (const std::string& basePath : basePaths) {
    if (std::optional<CachedFile> entry = LoadFileMeta(basePath)) {
      entries.push_back(std::move(*entry));
    }
  }
  return entries;
}

DateTime Cache::GetLastAccessTimeToFile(const std::string& relativePath) {
  struct stat status {};
  if (stat(FullPath(relativePath).c_str(), &status) != 0) {
    return {};
  }
  return DateTime::FromUnixSeconds(static_cast<double>(status.st_mtime));
}

// The landing file must already be complete. An interruption at any step leaves at worst a file
// without a sidecar or a draft, neither of which counts as cached.
std::optional<std::string> Cache::CreateFileMeta(const std::string& basePath,
                                                 const AssetMetadata& metadata) {
  if (!IsUsableFolder(std::string(FolderOf(basePath)))) {
    return std::nullopt;
  }
  std::string path = basePath + metadata.fileExtension;
  // The earlier file may bear another extension, such as ".png" before a ".jpg", and the rename
  // would then not replace it. Its path has to be found while the old sidecar still exists.
  if (const std::string earlier = GetFilePath(basePath); earlier != basePath) {
    Delete(earlier);
  }
  // The sidecar comes last, so that it never vouches for other bytes.
  Delete(SidecarOf(basePath));
  std::error_code error;
  // Both paths share the base path, so the file is renamed within its folder and no bytes are
  // copied.
  fs::rename(FullPath(LandingPathOf(basePath)), FullPath(path), error);
  if (error ||
      !FileUtility::WriteTextFile(SidecarOf(basePath), Json::SerializeToString(metadata), kRoot)) {
    // Without its sidecar the file would lie there unseen by the budget, which counts entries
    // through their sidecars.
    Delete(path);
    return std::nullopt;
  }
  MarkAccessed(path);
  return path;
}

void Cache::MoveFile(const std::string& oldBasePath, const std::string& newBasePath) {
  const std::optional<CachedFile> entry = FindUpToDate(oldBasePath, 0);
  // For equal paths the deletion below would remove the very entry that is to be moved.
  if (!entry || oldBasePath == newBasePath) {
    return;
  }
  DeleteFile(newBasePath, false);
  // The file goes first and the sidecar follows only if that worked. In between, the old sidecar
  // names a file that is gone, which the lookups treat as not cached.
  if (FileUtility::MoveFile(entry->Path(), newBasePath + entry->metadata.fileExtension, kRoot)) {
    FileUtility::MoveFile(SidecarOf(oldBasePath), SidecarOf(newBasePath), kRoot);
  }
}

void Cache::DeleteFile(const std::string& basePath, bool deleteEmptyParentDirectories) {
  // The sidecar tells the file's extension, so the file is deleted before it. The base path and
  // the landing path follow, to clear what may lie there without a sidecar.
  Delete(GetFilePath(basePath));
  Delete(SidecarOf(basePath));
  Delete(basePath);
  Delete(LandingPathOf(basePath));
  if (deleteEmptyParentDirectories) {
    DeleteEmptyFoldersFrom(basePath);
  }
}

CacheHold Cache::Hold(const std::string& basePath) {
  // The count belongs to the name, so an entry can be held before it exists. Copies of the
  // returned pointer share one count, and the pointer still runs the destructor of HoldOfEntry
  // although its type is void.
  return std::make_shared<const HoldOfEntry>(basePath);
}

bool Cache::IsHeld(const std::string& basePath) {
  Holds& holds = Holds::Instance();
  const std::lock_guard lock(holds.mutex);
  return holds.counts.contains(basePath);
}

// Sizes up the entries in both folders, splitting them into the new one, those held and those that
// may go. With a budget of 100, unheld files of 50 and 40 and a new one of 30, the total is 120;
// dropping the older 50 leaves 70 and ends the work.
bool Cache::KeepWithinBudget(std::uintmax_t budgetBytes, const std::string& newBasePath) {
  struct Sized {
    CachedFile entry;
    DateTime accessed;
    std::uintmax_t bytes = 0;
  };
  std::vector<Sized> droppable;
  std::uintmax_t total = 0;
  std::uintmax_t inUse = 0;
  std::uintmax_t newBytes = 0;
  for (const char* folder :
       {AssetsUtility::ResourcesRelativePath, AssetsUtility::TemporaryFilesRelativePath}) {
    for (CachedFile& entry : GetFilesInDirectory(folder)) {
      std::error_code missing;
      std::uintmax_t bytes = fs::file_size(FullPath(entry.Path()), missing);
      // On an error file_size returns the largest number, which would swamp the total. An entry
      // without its file counts as 0 bytes and, having the smallest time, is among the first to
      // go.
      bytes = missing ? 0 : bytes;
      total += bytes;
      if (entry.basePath == newBasePath) {
        newBytes = bytes;
      } else if (IsHeld(entry.basePath)) {
        inUse += bytes;
      } else {
        const DateTime accessed = GetLastAccessTimeToFile(entry.Path());
        droppable.push_back({std::move(entry), accessed, bytes});
      }
    }
  }
  bool isNewKept = true;
  // With a budget of 64, 60 in use and a new file of 10, even dropping everything unheld would
  // leave 70, so the new file goes and older ones are spared that loss.
  if (!newBasePath.empty() && inUse + newBytes > budgetBytes) {
    Log::WarningFormat(
        "The cache cannot keep {0} within its budget beside the files in use, so it is removed.",
        GetFilePath(newBasePath));
    DeleteFile(newBasePath, true);
    total -= newBytes;
    isNewKept = false;
  }
  std::ranges::sort(droppable, std::less{}, &Sized::accessed);
  for (const Sized& oldest : droppable) {
    // Tested before each deletion, so nothing more goes than is needed. If held files alone exceed
    // the budget, the list runs out and the total stays above it.
    if (total <= budgetBytes) {
      break;
    }
    Log::InfoFormat("Removed the least recently used file from the full cache: {0}",
                    oldest.entry.Path());
    DeleteFile(oldest.entry.basePath, true);
    total -= oldest.bytes;
  }
  return isNewKept;
}

bool Cache::IsUsableFolder(const std::string& relativeFolder) {
  std::error_code missing;
  // The status of a missing folder is "not found", which is no link, so a folder that has yet to
  // be made is usable.
  return !fs::is_symlink(fs::symlink_status(FullPath(relativeFolder), missing));
}

void Cache::DeleteLeftovers(const std::string& relativeFolder) {
  for (const std::string& path : PathsBelow(relativeFolder)) {
    // The paths were gathered beforehand, so deleting does not disturb the walk through the
    // folders. In the temporary folder they already include only names of the cache's own form.
    if (DraftOf(fs::path(path).filename().string())) {
      Log::InfoFormat("Removed a file that no download finished from the cache: {0}", path);
      Delete(path);
    }
  }
}

}  // namespace gb::Vorlen::Assets
