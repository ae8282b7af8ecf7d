#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/diagnostics.h"
#include "base/random.h"
#include "engine/render/downloaded_pictures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace gb {

/// Collects the lines of that level and above that are logged while it lives, instead of printing
/// them.
class LogCapture {
 public:
  explicit LogCapture(LogLevel lowest = LogLevel::Warning) {
    SetLogSink([this, lowest](LogLevel level, std::string_view message) {
      if (level >= lowest) {
        lines.emplace_back(message);
      }
    });
  }
  ~LogCapture() { SetLogSink(nullptr); }

  std::vector<std::string> lines;
};

/// An empty world on the simulated clock, which starts at 2030-01-01T10:00:00Z.
class WorldTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  WorldTest() {
    Clock::Reset(DateTime::FromCivil({.year = 2030, .hour = 10}));
    Random::Seed(1);
  }

  /// As the game's own frames do, each waits for the pictures being decoded, so that a test
  /// repeats exactly whatever the machine's speed.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      DownloadedPictures::Current().WaitUntilIdle();
      world.Step(kFrame);
    }
  }

  void RunFor(double seconds) { Step(RoundToInt(seconds / kFrame)); }

  /// Steps until the condition holds, and tells whether it did within that much game time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10) {
    for (const double end = Clock::RealTime() + seconds; !condition(); Step()) {
      if (Clock::RealTime() > end) {
        return false;
      }
    }
    return true;
  }

  World world;
};

}  // namespace gb
