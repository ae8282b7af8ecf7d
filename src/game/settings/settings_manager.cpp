/*
 * Loads the sound, vibration and frame-rate switches from the device's preferences and applies
 * them. Changes go through three setters, which keep the member, the audio or overlay and the
 * saved value in step; a sound change may skip the saving.
 */
#include "game/settings/settings_manager.h"

#include "engine/scene/node.h"
#include "game/audio/game_audio.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_keys.h"
#include "platform/device/device.h"

namespace gb {
namespace {

bool LoadSwitch(std::string_view key, int defaultValue) {
  return platform::Prefs().GetInt(key, defaultValue) != 0;
}

void SaveSwitch(std::string_view key, bool on) {
  platform::Prefs().SetInt(key, on ? 1 : 0);
}

}  // namespace

void SettingsManager::SetupSettings() {
  using RemoteParameters::GetParameter;
  // The setters write the value back, so a remote default counts only until the first setup; from
  // then on the saved value wins.
  SetSfx(LoadSwitch(DeviceKeys::kSettingsSfx, GetParameter("sfxEnabledDefault", 1, Ranges::kFlag)),
         true);
  SetVibrations(LoadSwitch(DeviceKeys::kSettingsVibrations,
                           GetParameter("vibrationsEnabledDefault", 1, Ranges::kFlag)));
  SetFps(LoadSwitch(DeviceKeys::kSettingsFps, 0));
}

void SettingsManager::SetFpsOverlay(Node& overlay) {
  fpsOverlay_ = overlay;
  // The overlay may arrive after the switches are loaded, so it takes the present state at once.
  overlay.SetActive(isEnabledFps_);
}

void SettingsManager::SetSfx(bool on, bool save) {
  isEnabledSfx_ = on;
  if (GameAudio* audio = GameAudio::FindInstance()) {
    audio->SetSoundOn(on);
  }
  if (save) {
    SaveSwitch(DeviceKeys::kSettingsSfx, on);
  }
}

void SettingsManager::SetVibrations(bool on) {
  isEnabledVibrations_ = on;
  SaveSwitch(DeviceKeys::kSettingsVibrations, on);
}

void SettingsManager::SetFps(bool on) {
  isEnabledFps_ = on;
  if (fpsOverlay_) {
    fpsOverlay_->SetActive(on);
  }
  SaveSwitch(DeviceKeys::kSettingsFps, on);
}

}  // namespace gb
