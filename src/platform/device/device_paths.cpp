/*
 * Works out the absolute folders for saved data, cache and packaged assets, either below one given
 * folder or from the user's environment. An XDG variable is tried first, then a fixed path under
 * HOME, and the game's own folder name is appended for the user's folders but not for the shared
 * cache. Paths are only computed here; no folder is created.
 */
#include "platform/device/device_paths.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "base/files.h"

namespace gb::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFolder = "grinder-bay";

std::string Normalized(const fs::path& folder) {
  std::error_code ignored;
  // Appending an empty part ensures a trailing slash, so parent_path removes only that slash and
  // not the last folder: "/a/b/../c" becomes "/a/c/", then "/a/c".
  return (fs::absolute(folder, ignored) / "").lexically_normal().parent_path().string();
}

// The XDG rules say that a relative path in one of their variables is to be ignored.
std::optional<fs::path> AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

std::optional<fs::path> SharedFolder(const char* variable, const char* underHome) {
  if (auto folder = AbsolutePathIn(variable)) {
    return folder;
  }
  if (auto home = AbsolutePathIn("HOME")) {
    return *home / underHome;
  }
  return std::nullopt;
}

std::optional<fs::path> UserFolder(const char* variable, const char* underHome) {
  auto shared = SharedFolder(variable, underHome);
  return shared ? std::optional<fs::path>(*shared / kGameFolder) : std::nullopt;
}

}  // namespace

DevicePaths DevicePaths::Under(const std::string& folder) {
  return {.persistentData = Normalized(folder),
          .cache = Normalized(fs::path(folder) / "cache"),
          .package = Normalized(AssetPath(""))};
}

Result<DevicePaths> DevicePaths::ForCurrentUser() {
  const auto data = UserFolder("XDG_DATA_HOME", ".local/share");
  const auto cache = UserFolder("XDG_CACHE_HOME", ".cache");
  // HOME may be missing as long as both XDG variables hold absolute paths.
  if (!data || !cache) {
    return Error{"There is no folder to save in: set HOME, or give --data-dir."};
  }
  DevicePaths paths = Under(data->string());
  // Under has put the cache inside the data folder; here it has an XDG folder of its own.
  paths.cache = Normalized(*cache);
  return paths;
}

std::optional<std::string> SharedCacheFolder() {
  const auto folder = SharedFolder("XDG_CACHE_HOME", ".cache");
  return folder ? std::optional<std::string>(Normalized(*folder)) : std::nullopt;
}

}  // namespace gb::platform
