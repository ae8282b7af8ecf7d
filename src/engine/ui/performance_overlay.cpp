/*
 * Shows a bar for the time of each recent frame, and twice a second the average rate, memory and
 * drawing figures. The constructor builds the panel and keeps pointers to its labels and bars;
 * `OnUpdate` then only changes these.
 */
#include "engine/ui/performance_overlay.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "base/clock.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace gb::ui {
namespace {

constexpr int kCanvasOrder = 1000;
constexpr float kSecondsBetweenFigures = 0.5f;
constexpr float kMargin = 20;
constexpr float kBarPitch = 8;
constexpr float kTallestBar = 60;
/// The frame time that fills a bar.
constexpr float kLongestFrame = 1.0f / 20;

Color ColorOfFrame(float seconds) {
  // A frame of 16 ms gets the first colour, one of 30 ms the second and one of 40 ms the third.
  if (seconds < 1.0f / 50) {
    return Color::Hex(0x76F070);
  }
  return Color::Hex(seconds < 1.0f / 28 ? 0xFEDA31 : 0xFC4F1E);
}

long ResidentMegabytes() {
  long mappedPages = 0;
  long residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  // The file counts in pages: 25600 pages of 4096 bytes make 100 MB. If it can't be read, the
  // result is 0.
  return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

}  // namespace

PerformanceOverlay::PerformanceOverlay() {
  constexpr float kWidth = kBars * kBarPitch;
  Image& panel = AddFill(AddCanvas(*this, "canvas", kCanvasOrder), "panel", {0, 0, 0, 0.6f})
                     .Size(kWidth + 2 * kMargin, 250)
                     .Dock(kBottomLeft, kMargin, 720);
  textRate_ = &AddLabel(panel, "textRate", {.size = 56, .align = TextAlign::Left})
                   .Size(kWidth, 70)
                   .Dock(kTop, 0, -8);
  textDetails_ = &AddLabel(panel, "textDetails", {.size = 32, .align = TextAlign::Left})
                      .Size(kWidth, 90)
                      .Dock(kTop, 0, -76);
  float x = kMargin;
  for (Image*& bar : bars_) {
    bar = &AddFill(panel, "bar").Size(kBarPitch - 2, 0).Dock(kBottomLeft, x, kMargin);
    x += kBarPitch;
  }
}

void PerformanceOverlay::OnUpdate() {
  ShowFrame(Clock::RealDeltaTime());
  ++frames_;
  seconds_ += Clock::RealDeltaTime();
  // At least one frame has been counted by now, so the average never divides by zero.
  if (seconds_ >= kSecondsBetweenFigures) {
    ShowFigures();
    frames_ = 0;
    seconds_ = 0;
  }
}

void PerformanceOverlay::ShowFrame(float seconds) {
  Image& bar = *bars_[nextBar_];
  // The bars form a ring: the newest frame replaces the oldest in place, and nothing scrolls.
  nextBar_ = (nextBar_ + 1) % bars_.size();
  // A frame of 25 ms is half of the longest and gives a height of 30; from 50 ms on the bar stays
  // at 60.
  bar.Size(kBarPitch - 2, kTallestBar * Clamp01(seconds / kLongestFrame))
      .Tint(ColorOfFrame(seconds));
}

void PerformanceOverlay::ShowFigures() {
  const float frame = seconds_ / static_cast<float>(frames_);
  textRate_->Tint(ColorOfFrame(frame)).SetText(fmt::format("{:.0f} FPS", 1 / frame));
  const DrawStats drawn = Graphics::Current().Stats();
  textDetails_->SetText(fmt::format("{:.1f} ms, {} MB\n{} calls, {} tris", frame * 1000,
                                    ResidentMegabytes(), drawn.drawCalls, drawn.triangles));
}

}  // namespace gb::ui
