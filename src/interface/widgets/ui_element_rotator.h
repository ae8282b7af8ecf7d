#pragma once

#include "engine/scene/node.h"
#include "engine/tween/motion.h"

namespace gb::ReviviZi {

/// Spins its node while it is enabled.
class UIElementRotator : public Component {
 public:
  explicit UIElementRotator(float rotationTime = 5, Vec3 rotation = {0, 0, 360})
      : rotationTime_(rotationTime), rotation_(rotation) {}

 protected:
  void OnEnable() override {
    const Vec3 start = GetNode().LocalEuler();
    TweenValue(this, start, start + rotation_, rotationTime_,
               [this](Vec3 angles) { GetNode().SetLocalEuler(angles); })
        .SetEase(Ease::Linear)
        .SetLoops(kLoopForever);
  }

  void OnDisable() override { KillTweensOf(this); }

 private:
  float rotationTime_;
  Vec3 rotation_;
};

}  // namespace gb::ReviviZi
