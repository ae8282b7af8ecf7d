#pragma once

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace gb::ReviviZi {

/// Keeps a gradient turning. Disabling any one of them stops them all.
class UIGradientTweener : public Component {
 public:
  explicit UIGradientTweener(ui::Gradient& gradient) : gradient_(gradient) {}

  /// Turns in swings, while the two colours trade places back and forth.
  void ActivateTween();
  /// Turns steadily, most of the way round in `duration`.
  void ActivateTweenOnlyAngle(float angleInitial, float duration);

  float tweenSpeedAngle = 20;
  float tweenSpeedGradient = 25;

 private:
  void OnDisable() override;
  void Turn(float seconds, Ease ease);

  ui::Gradient& gradient_;
  float angleInitial_ = 12;
};

}  // namespace gb::ReviviZi
