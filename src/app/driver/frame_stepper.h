#pragma once

#include <vector>

#include "engine/render/graphics.h"

namespace gb::app {

class Application;

struct FrameStats {
  std::vector<float> updateMs;
  std::vector<float> drawMs;
  /// The most in one frame.
  DrawStats peak;
};

/// Runs a script's frames: 1/60 s each, as fast as the machine allows, and at their true pace
/// while a request is in flight or a picture from outside is being decoded.
class FrameStepper {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit FrameStepper(Application& application) : application_(application) {}

  static int FramesIn(double seconds);

  /// Stops early when the game quits. While it is paused, only the wall clock moves.
  void Run(int frames);
  void SetAlwaysDraw(bool draw) { alwaysDraw_ = draw; }
  /// Of the frames since the last call.
  FrameStats TakeStats();

 private:
  void RunFrame();

  Application& application_;
  FrameStats stats_;
  bool alwaysDraw_ = false;
};

}  // namespace gb::app
