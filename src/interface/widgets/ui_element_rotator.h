/*
 * Turns a node by an endless linear tween of its local Euler angles, and lets one static call
 * pause every enabled rotator. Enabled rotators enter a shared list, which `HoldAll` walks to stop
 * or restart them.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/motion.h"

namespace gb::ReviviZi {

/// Spins its node while it is enabled.
class UIElementRotator : public Component {
 public:
  explicit UIElementRotator(float rotationTime = 5, Vec3 rotation = {0, 0, 360})
      : rotationTime_(rotationTime), rotation_(rotation) {}
  ~UIElementRotator() override { std::erase(Turning(), this); }

  /// While held, no rotator turns or starts to: nothing moves behind a message that stops the game.
  static void HoldAll(bool hold) {
    held_ = hold;
    // The list must not change during the walk, so an override of `StartTurning` must not enable,
    // disable or destroy a rotator.
    for (UIElementRotator* rotator : Turning()) {
      // Killed on release too, so that a second `HoldAll(false)` does not leave two tweens on one
      // node.
      KillTweensOf(rotator);
      if (!hold) {
        rotator->StartTurning();
      }
    }
  }

 protected:
  virtual void StartTurning() {
    const Vec3 start = GetNode().LocalEuler();
    TweenValue(this, start, start + rotation_, rotationTime_,
               [this](Vec3 angles) { GetNode().SetLocalEuler(angles); })
        .SetEase(Ease::Linear)
        .SetLoops(kLoopForever);
  }

 private:
  static std::vector<UIElementRotator*>& Turning() {
    static std::vector<UIElementRotator*> rotators;
    return rotators;
  }

  void OnEnable() override {
    // Listed even while held, so that the release starts it.
    Turning().push_back(this);
    if (!held_) {
      StartTurning();
    }
  }

  void OnDisable() override {
    std::erase(Turning(), this);
    KillTweensOf(this);
  }

  static inline bool held_ = false;
  float rotationTime_;
  Vec3 rotation_;
};

}  // namespace gb::ReviviZi
