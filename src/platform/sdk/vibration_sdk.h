#pragma once

namespace gb::platform {

/// The device's vibration motor.
class VibrationSdk {
 public:
  virtual ~VibrationSdk() = default;

  /// One short pulse.
  virtual void Vibrate() = 0;
};

}  // namespace gb::platform
