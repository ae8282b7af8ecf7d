/*
 * Blends frame rates into a running average and writes it to a label at intervals, so that the
 * number stays readable.
 */
#include "ads_sdk/tester/fps_counter.h"

#include "ads_sdk/tester/tester_tile.h"
#include "base/clock.h"

namespace gb::ads {
namespace {

constexpr float kSmoothing = 0.9f;
constexpr float kRefreshSeconds = 0.4f;

}  // namespace

FPSCounter::FPSCounter(float x, float y)
    : label_(AddTesterTile(ui::AddCanvas(this, "canvas", kTesterCanvasOrder), "fps", "0", x, y)
                 .FontSize(80)) {}

void FPSCounter::OnUpdate() {
  if (Clock::RealDeltaTime() <= 0) {
    return;
  }
  // An average of 60 and a frame of 0.02 s give 54 + 5 = 59.
  averageFps_ = kSmoothing * averageFps_ + (1 - kSmoothing) / Clock::RealDeltaTime();
  if (timeSinceUpdate_ < kRefreshSeconds) {
    timeSinceUpdate_ += Clock::DeltaTime();
    return;
  }
  timeSinceUpdate_ = 0;
  label_.SetText(std::to_string(RoundToInt(averageFps_)));
}

}  // namespace gb::ads
