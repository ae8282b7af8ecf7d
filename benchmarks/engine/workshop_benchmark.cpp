/*
 * Times the stepping and the drawing of the workshop scene separately. One benchmark builds a
 * fresh scene outside the timing and steps it through a whole shredding, while the other brings a
 * scene to a fixed moment and draws that moment over and over.
 */
#include <benchmark/benchmark.h>

#include "engine/input/window.h"
#include "workshop.h"

namespace gb {
namespace {

/// Four seconds of shredding, with and without fragments colliding with each other.
void Shredding(benchmark::State& state) {
  constexpr int kFrames = 240;
  // Each batch counts as 240 iterations, so the reported time is that of one step, not of the
  // whole run.
  while (state.KeepRunningBatch(kFrames)) {
    state.PauseTiming();
    Workshop workshop("Brick", state.range(0));
    state.ResumeTiming();
    for (int i = 0; i < kFrames; ++i) {
      workshop.Step();
    }
    state.counters["left"] = workshop.fragmentsLeft;
  }
}
BENCHMARK(Shredding)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

/// One frame in mid-shred, at each quality level.
void Drawing(benchmark::State& state) {
  Workshop workshop("Mug");
  const auto window = *Window::Open({.headless = true});
  Graphics::Current().SetQualityLevel(static_cast<int>(state.range(0)));
  for (int i = 0; i < 60; ++i) {
    workshop.Step();
  }
  // Drawn once before the timing starts, so that work done only for a first frame is not measured.
  window->Draw().OrThrow();
  while (state.KeepRunning()) {
    window->Draw().OrThrow();
  }
  state.counters["calls"] = Graphics::Current().Stats().drawCalls;
  state.counters["triangles"] = Graphics::Current().Stats().triangles;
}
BENCHMARK(Drawing)
    ->DenseRange(0, Graphics::kQualityLevels - 1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace gb
