/*
 * Supplies the store operations that the dictionary provider classes call, and passes them on to
 * the device's preferences. Store keys arrive with the profile prefix already in front, so nothing
 * here deals with profiles.
 */
#pragma once

#include "data/providers/keys_storing_dictionary_data_provider.h"
#include "framework/types/type_builder.h"
#include "platform/device/device.h"

namespace gb::Vorlen::Data {

/// Stores in the device's key-value store. Every container falls back on it.
class DevicePrefsDataProvider : public KeysStoringDictionaryDataProvider {
 public:
  static constexpr const char* kTypeName = "Vorlen.Data.DevicePrefsDataProvider";

  static void Describe(TypeBuilder<DevicePrefsDataProvider>& type) {
    type.Name(kTypeName, "Data").Bases<IDataProvider>();
  }

  bool IsAvailable() const override { return true; }
  void CanSave(ResultCallback callback) override { CallIfSet(callback, true); }

 protected:
  std::string GetString(const std::string& storeKey) override {
    return platform::Prefs().GetString(storeKey);
  }

  void SetString(const std::string& storeKey, const std::string& value) override {
    platform::Prefs().SetString(storeKey, value);
  }

  void DeleteKey(const std::string& storeKey) override { platform::Prefs().DeleteKey(storeKey); }

  bool HasKey(const std::string& storeKey) override { return platform::Prefs().HasKey(storeKey); }

  // Full store keys come back, profile prefix included; `RebuildProfileKeys` cuts it off.
  std::vector<std::string> KeysStartingWith(const std::string& prefix) override {
    return platform::Prefs().KeysStartingWith(prefix);
  }

  // `PersistSelectedKeys` is not overridden, so a save of a few properties ends here too and
  // persists everything written so far.
  void PersistAll(ResultCallback callback) override {
    CallIfSet(callback, static_cast<bool>(platform::Prefs().Save()));
  }
};

}  // namespace gb::Vorlen::Data
