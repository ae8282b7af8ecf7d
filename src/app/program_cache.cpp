#include "app/program_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "base/diagnostics.h"
#include "base/text.h"
#include "platform/device/device_paths.h"

namespace gb::app {
namespace {

namespace fs = std::filesystem;

/// Below this much free room the cache would compete with the saves for the last of the disk.
constexpr std::uint64_t kRoomToKeep = 32ULL << 20;
/// The driver's index: a count of bytes, then 65,536 keys of 20 bytes.
constexpr off_t kIndexSize = 8 + 65536 * 20;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] != '\0';
}

/// Read as the driver reads its switches.
bool IsTrue(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr) {
    return false;
  }
  const std::string word = ToLower(value);
  return word == "1" || word == "true" || word == "y" || word == "yes";
}

std::optional<std::uint64_t> FreeRoom(const fs::path& folder) {
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) != 0) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
}

/// Puts every page of the index on the disk, so that writing it through a mapping needs no room.
bool Reserve(const fs::path& index) {
  const int file = open(index.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) {
    return false;
  }
  struct stat status {};
  const bool reserved = fstat(file, &status) == 0 &&
                        posix_fallocate(file, 0, std::max(status.st_size, kIndexSize)) == 0;
  close(file);
  return reserved;
}

/// Where the driver will keep its programs, made ready; none when it must not keep them.
std::optional<fs::path> ReadyFolder() {
  std::optional<fs::path> base;
  for (const char* variable : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR"}) {
    if (!base && IsSet(variable)) {
      base = std::getenv(variable);
    }
  }
  if (!base) {
    const auto shared = platform::SharedCacheFolder();
    if (!shared) {
      return std::nullopt;
    }
    base = *shared;
  }
  std::error_code failure;
  fs::create_directories(*base / "mesa_shader_cache", failure);
  if (failure) {
    return std::nullopt;
  }
  const auto room = FreeRoom(*base);
  if (!room || *room < kRoomToKeep) {
    return std::nullopt;
  }
  // The single-file form keeps its index in folders named after the driver's build, which the
  // game cannot know before the driver starts; the check of the room has to do there.
  if (!IsTrue("MESA_DISK_CACHE_SINGLE_FILE") && !Reserve(*base / "mesa_shader_cache" / "index")) {
    return std::nullopt;
  }
  return base;
}

}  // namespace

void PrepareProgramCache() {
  if (IsTrue("MESA_SHADER_CACHE_DISABLE") || IsTrue("MESA_GLSL_CACHE_DISABLE")) {
    return;
  }
  if (const auto folder = ReadyFolder()) {
    setenv("MESA_SHADER_CACHE_DIR", folder->c_str(), 1);
    return;
  }
  LogInfo("The graphics driver compiles its programs anew in this run: its cache has no room.");
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
}

}  // namespace gb::app
