/*
 * Adds an endless swing of scale to the turning of the base class, and starts both from the same
 * hook.
 */
#pragma once

#include "interface/widgets/ui_element_rotator.h"

namespace gb {

/// Turns its node and lets it breathe, while it is enabled.
class RaysAnimation : public ReviviZi::UIElementRotator {
 public:
  explicit RaysAnimation(float animationTime = 5, float initialScale = 0.9f,
                         Vec3 oneSequenceRotation = {0, 0, 360})
      : UIElementRotator(animationTime, oneSequenceRotation), initialScale_(initialScale) {}

 private:
  static constexpr float kBreathSeconds = 2.5f;

  // The scale starts at 1 and runs to initialScale_, then back, so one full breath takes 5
  // seconds.
  void StartTurning() override {
    UIElementRotator::StartTurning();
    TweenValue(this, 1.0f, initialScale_, kBreathSeconds,
               [this](float scale) { GetNode().SetLocalScale(scale); })
        .SetEase(Ease::Linear)
        .SetLoops(kLoopForever, LoopType::Yoyo);
  }

  float initialScale_;
};

}  // namespace gb
