#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb {

/// The device's vibration: plain pulses, and the rate-limited ones of a breaking object.
class Vibration : public Component, public SceneInstance<Vibration> {
 public:
  /// One pulse, if the setting allows it.
  static void VibrateIfEnabled();
  /// The setting is on, and the player can see the machine.
  static bool IsOnWhileShredding();

  /// One pulse, unless the last was too recent. The caller checks the setting.
  void TransientHaptic();
  /// Takes the least time between two such pulses from the game quality.
  void SetupVibrationDelay();
  void DisableVibrations();
  void EnableVibrations() { canVibrate_ = true; }

 private:
  void OnStart() override { SetupVibrationDelay(); }

  bool canVibrate_ = true;
  float vibrationDelay_ = 0.2f;
};

}  // namespace gb
