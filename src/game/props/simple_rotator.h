#pragma once

#include "base/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace gb {

/// Turns its node about the world's vertical axis.
class SimpleRotator : public Component {
 public:
  /// In degrees a second.
  explicit SimpleRotator(float speed = 10) : speed_(speed) {}

 private:
  void OnUpdate() override {
    GetNode().SetRotation(AngleAxis(speed_ * Clock::DeltaTime(), kUp) * GetNode().Rotation());
  }

  float speed_;
};

}  // namespace gb
