/*
 * Advances the game by fixed steps and records how long updating and drawing take. Run polls the
 * window before each frame, and the figures pile up until TakeStats hands them over and starts
 * afresh.
 */
#include "app/driver/frame_stepper.h"

#include <algorithm>
#include <chrono>

#include "app/application.h"
#include "base/clock.h"
#include "engine/render/downloaded_pictures.h"
#include "platform/http/http_client.h"

namespace gb::app {
namespace {

float MillisecondsTakenBy(const Action& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int FrameStepper::FramesIn(double seconds) {
  // Rounds to the nearest frame: 0.01 s is 0.6 of a frame and gives 1, 0.005 s gives 0.
  return RoundToInt(seconds / kFrameSeconds);
}

void FrameStepper::Run(int frames) {
  for (; frames > 0 && application_.PollWindow(); --frames) {
    if (World::Current().IsPaused()) {
      // The remaining frames pass in one go: a pause found with 30 left moves the clock by half a
      // second.
      Clock::PassTime(TimeSpan::FromSeconds(frames * kFrameSeconds));
      return;
    }
    RunFrame();
  }
}

FrameStats FrameStepper::TakeStats() {
  return std::exchange(stats_, {});
}

void FrameStepper::RunFrame() {
  if (const auto& http = platform::HttpClient::Current(); http.RequestsInFlight() > 0) {
    http.WaitForTransfers(TimeSpan::FromSeconds(kFrameSeconds));
  }
  // At most a frame's time, so that a decode that takes long shows as it would in a window.
  static_cast<void>(DownloadedPictures::Current().WaitUntilIdle(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(kFrameSeconds))));
  stats_.updateMs.push_back(MillisecondsTakenBy([] { World::Current().Step(kFrameSeconds); }));
  // Undrawn frames add no draw time, so drawMs can be shorter than updateMs.
  if (application_.IsHeadless() && !alwaysDraw_) {
    return;
  }
  stats_.drawMs.push_back(
      MillisecondsTakenBy([this] { application_.GetWindow().Draw().OrThrow(); }));
  const DrawStats drawn = Graphics::Current().Stats();
  // Each peak is kept by itself; the two may come from different frames.
  stats_.peak.drawCalls = std::max(stats_.peak.drawCalls, drawn.drawCalls);
  stats_.peak.triangles = std::max(stats_.peak.triangles, drawn.triangles);
}

}  // namespace gb::app
