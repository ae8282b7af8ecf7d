#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/device/device_facts.h"
#include "platform/device/device_paths.h"
#include "platform/device/key_value_store.h"
#include "platform/device/locale.h"

namespace gb::platform {

class FolderLock;

struct DeviceOptions {
  DevicePaths paths;
  Locale locale = Locale::FromEnvironment();
  DeviceFacts facts = DeviceFacts::OfThisMachine();
};

/// The machine the game runs on. There is one at a time, and it outlives everything that uses it.
///
/// `Prefs` belongs to the main thread; the rest may be read from any.
class Device {
 public:
  /// Creates the folders, claims the data folder and reads the key-value store. The failure's
  /// message is one line for the log; another game on the folder is `StoreCause::InUse`.
  static StoreResult<std::unique_ptr<Device>> Open(DeviceOptions options);
  /// The open device. It is an error to ask while there is none.
  static Device& Current();

  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  /// Does not save `Prefs`.
  ~Device();

  KeyValueStore& Prefs() { return *prefs_; }
  const DevicePaths& Paths() const { return options_.paths; }
  const Locale& SystemLocale() const { return options_.locale; }
  const DeviceFacts& Facts() const { return options_.facts; }

  /// Whether the device has a network.
  bool IsReachable() const { return reachable_; }
  void SetReachable(bool reachable) { reachable_ = reachable; }

  /// The bytes of a packaged resource, named without its extension ("json/data"), if it exists.
  std::optional<std::string> LoadResource(std::string_view name) const;

 private:
  Device(DeviceOptions options, std::unique_ptr<FolderLock> lock,
         std::unique_ptr<KeyValueStore> prefs);

  DeviceOptions options_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<KeyValueStore> prefs_;
  std::atomic<bool> reachable_ = true;
};

/// The key-value store of the current device.
inline KeyValueStore& Prefs() {
  return Device::Current().Prefs();
}

}  // namespace gb::platform
