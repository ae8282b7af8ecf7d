#pragma once

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb {

/// The backdrop of the camera on the same node: two colours that drift from preset to preset.
class CameraGradientTweener : public Component, public SceneInstance<CameraGradientTweener> {
 public:
  struct Gradient {
    Color bottom;
    Color top;
  };

  static int GetGradientsCount();
  /// Stops the drift for good and shows that preset.
  void SetGradient(int preset);
  const Gradient& Shown() const { return shown_; }

 protected:
  void OnCreate() override;

 private:
  int GetRandomGradientPreset() const;
  void TweenGradient();
  void Show(const Gradient& gradient);

  int currentPreset_ = -1;
  Gradient shown_;
};

}  // namespace gb
