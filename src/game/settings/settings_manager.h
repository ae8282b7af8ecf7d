#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb {

/// The switches of the settings screen. They stay on this device.
class SettingsManager : public Component, public SceneInstance<SettingsManager> {
 public:
  /// Reads the three switches and applies them.
  void SetupSettings();

  bool IsEnabledSfx() const { return isEnabledSfx_; }
  void EnableSfx(bool save) { SetSfx(true, save); }
  void DisableSfx(bool save) { SetSfx(false, save); }
  void ToggleSfx() { SetSfx(!isEnabledSfx_, true); }

  bool IsEnabledVibrations() const { return isEnabledVibrations_; }
  void EnableVibrations() { SetVibrations(true); }
  void DisableVibrations() { SetVibrations(false); }
  void ToggleVibrations() { SetVibrations(!isEnabledVibrations_); }

  bool IsEnabledFps() const { return isEnabledFps_; }
  void EnableFps() { SetFps(true); }
  void DisableFps() { SetFps(false); }
  void ToggleFps() { SetFps(!isEnabledFps_); }
  /// The frame-rate overlay, which from now on is active exactly while its switch is on.
  void SetFpsOverlay(Node& overlay);

 protected:
  void OnCreate() override { SetupSettings(); }

 private:
  void SetSfx(bool on, bool save);
  void SetVibrations(bool on);
  void SetFps(bool on);

  Handle<Node> fpsOverlay_;
  bool isEnabledSfx_ = true;
  bool isEnabledVibrations_ = true;
  bool isEnabledFps_ = false;
};

}  // namespace gb
