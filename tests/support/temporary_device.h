#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/files.h"
#include "platform/device/device.h"
#include "support/temporary_folder.h"

namespace gb::test {

/// The current device: English, in a temporary folder, with its own copy of the shipped resources.
class TemporaryDevice {
 public:
  TemporaryDevice() {
    options_.paths.package = folder_ / "package";
    std::filesystem::create_directories(options_.paths.package);
    std::error_code noResourcesYet;
    std::filesystem::copy(AssetPath("resources"), options_.paths.Resources(),
                          std::filesystem::copy_options::recursive, noResourcesYet);
    Reopen();
  }

  platform::Device& operator*() { return *device_; }
  platform::Device* operator->() { return device_.get(); }

  /// What the next `Reopen` uses.
  platform::DeviceOptions& Options() { return options_; }

  /// As if the process had been killed and started again: only what was saved is left.
  void Reopen() {
    device_.reset();
    device_ = *platform::Device::Open(options_);
  }

  /// Adds or replaces a resource; `file` has its extension ("Core/config.json").
  void WriteResource(const std::string& file, std::string_view bytes) {
    WriteFile(options_.paths.Resources() + "/" + file, bytes).OrThrow();
  }

  void RemoveResource(const std::string& file) {
    std::filesystem::remove(options_.paths.Resources() + "/" + file);
  }

 private:
  TemporaryFolder folder_;
  platform::DeviceOptions options_{.paths = platform::DevicePaths::Under(folder_ / "data"),
                                   .locale = {}};
  std::unique_ptr<platform::Device> device_;
};

}  // namespace gb::test
