#include "platform/device/device.h"

#include <fmt/core.h>

#include <cassert>
#include <filesystem>

#include "base/diagnostics.h"
#include "base/files.h"
#include "platform/device/folder_lock.h"

namespace gb::platform {
namespace {

namespace fs = std::filesystem;

Device* current = nullptr;

std::optional<fs::path> FindIgnoringExtension(const fs::path& path) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(path.parent_path(), ignored)) {
    if (entry.path().stem() == path.filename() && entry.is_regular_file(ignored)) {
      return entry.path();
    }
  }
  return std::nullopt;
}

/// What stands where `folder`, or a folder above it, belongs, as a cause and the path to name.
std::pair<StoreCause, std::string> InTheWay(const fs::path& folder) {
  for (fs::path above = folder; !above.empty() && above != above.root_path();
       above = above.parent_path()) {
    std::error_code failure;
    const fs::file_status own = fs::symlink_status(above, failure);
    if (failure || !fs::exists(own)) {
      continue;
    }
    const fs::file_status target = fs::status(above, failure);
    if (failure == std::errc::too_many_symbolic_link_levels) {
      return {StoreCause::LinkLoop, above.string()};
    }
    if (fs::is_symlink(own) && !fs::exists(target)) {
      return {StoreCause::DanglingLink, above.string()};
    }
    if (!failure && !fs::is_directory(target)) {
      return {StoreCause::NotAFolder, above.string()};
    }
  }
  return {StoreCause::NotAFolder, folder.string()};
}

/// Why `folder` could not be made, and the path to name.
std::pair<StoreCause, std::string> CreationFailure(const fs::path& folder,
                                                   const std::error_code& error) {
  if (error == std::errc::not_a_directory || error == std::errc::file_exists ||
      error == std::errc::too_many_symbolic_link_levels) {
    return InTheWay(folder);
  }
  if (error == std::errc::no_space_on_device) {
    return {StoreCause::DiskFull, folder.string()};
  }
  if (error == std::errc::filename_too_long) {
    return {StoreCause::PathTooLong, folder.string()};
  }
  return {StoreCause::NotWritable, folder.string()};
}

}  // namespace

StoreResult<std::unique_ptr<Device>> Device::Open(DeviceOptions options) {
  for (const std::string& folder : {options.paths.persistentData, options.paths.cache}) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
      auto [cause, file] = CreationFailure(folder, error);
      return StoreFailure{
          {fmt::format("The folder {} cannot be created: {}.", folder, error.message())},
          cause,
          {std::move(file)}};
    }
  }
  auto lock = FolderLock::Acquire(options.paths.persistentData);
  if (!lock) {
    return StoreFailure{
        {lock.GetError().message}, StoreCause::InUse, {options.paths.persistentData}};
  }
  auto prefs = KeyValueStore::Open(options.paths.StoreFile());
  if (!prefs) {
    return prefs.GetError();
  }
  return std::unique_ptr<Device>(
      new Device(std::move(options), std::move(*lock), std::move(*prefs)));
}

Device& Device::Current() {
  assert(current != nullptr && "no device is open");
  return *current;
}

Device::Device(DeviceOptions options, std::unique_ptr<FolderLock> lock,
               std::unique_ptr<KeyValueStore> prefs)
    : options_(std::move(options)), lock_(std::move(lock)), prefs_(std::move(prefs)) {
  assert(current == nullptr && "only one device can be open");
  current = this;
  // A lock on a folder that has been deleted keeps nobody out of the one made in its place.
  prefs_->SetFolderClaim([this] {
    // The store's file alone has gone, from the folder that is still this game's.
    if (lock_->Holds(options_.paths.persistentData)) {
      return true;
    }
    auto lock = FolderLock::Acquire(options_.paths.persistentData);
    if (!lock) {
      LogError("{}", lock.GetError().message);
      return false;
    }
    lock_ = std::move(*lock);
    return true;
  });
}

Device::~Device() {
  current = nullptr;
}

std::optional<std::string> Device::LoadResource(std::string_view name) const {
  const auto file = FindIgnoringExtension(fs::path(Paths().Resources()) / name);
  if (!file) {
    return std::nullopt;
  }
  auto bytes = ReadFile(file->string());
  if (!bytes) {
    LogError("{}", bytes.GetError().message);
    return std::nullopt;
  }
  return std::move(*bytes);
}

}  // namespace gb::platform
