#pragma once

#include <optional>
#include <string>

#include "base/result.h"

namespace gb::platform {

/// The folders the game reads and writes, absolute and without a trailing slash.
struct DevicePaths {
  /// Kept from run to run: the key-value store, patches and downloads.
  std::string persistentData;
  /// May be emptied by the user at any time.
  std::string cache;
  /// What is packaged with the game. Read-only.
  std::string package;

  std::string Resources() const { return package + "/resources"; }
  std::string StreamingAssets() const { return package + "/streaming"; }
  std::string StoreFile() const { return persistentData + "/prefs.db"; }

  /// Everything writable under one folder.
  static DevicePaths Under(const std::string& folder);
  /// The user's XDG data and cache folders. Fails when the environment names no home.
  static Result<DevicePaths> ForCurrentUser();
};

/// The user's cache folder that every program shares (XDG), absolute; none when the environment
/// names no home.
std::optional<std::string> SharedCacheFolder();

}  // namespace gb::platform
