#pragma once

#include "engine/input/display.h"
#include "engine/scene/component.h"

namespace gb {

/// Sets the frame rate that the game is made for.
class FrameRate : public Component {
 public:
  static constexpr int kTarget = 60;

 private:
  void OnCreate() override { Display::Current().SetTargetFrameRate(kTarget); }
};

}  // namespace gb
