#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace gb::ads {

/// Shows the smoothed frame rate.
class FPSCounter final : public Component {
 public:
  /// At these fractions of the screen, from its top left.
  FPSCounter(float x, float y);

 private:
  void OnUpdate() override;

  ui::Label& label_;
  float averageFps_ = 1;
  float timeSinceUpdate_ = 0;
};

}  // namespace gb::ads
