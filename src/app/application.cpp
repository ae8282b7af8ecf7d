/*
 * Brings the game up in a fixed order, runs its frames and takes it down again. The constructor
 * sets number format, clock and random seed before StartGame, so the game's first code already
 * finds them in place. Run then alternates between polling the window, stepping the world and
 * drawing, and sleeps on window events while the world is paused.
 */
#include "app/application.h"

#include <random>

#include "app/scenes.h"
#include "app/start_refusal.h"
#include "base/clock.h"
#include "base/diagnostics.h"
#include "base/files.h"
#include "base/number.h"
#include "base/random.h"
#include "engine/audio/audio.h"
#include "engine/render/image.h"

namespace gb::app {
namespace {

/// A script gets a simulated wall clock, so that time moves only with its frames. A run told where
/// the wall clock starts is on a boot of its own, unless it is told which boot it is on.
void StartClock(const Options& options) {
  Clock::Reset();
  const DateTime start = options.now.value_or(Clock::UtcNow());
  if (options.script) {
    Clock::Reset(start);
  } else {
    // The shift is a difference: a start one hour ahead moves the clock by an hour, and without a
    // given start it is about zero.
    Clock::ShiftWallClock(start - Clock::UtcNow());
  }
  if (options.boot) {
    Clock::SetBoot(*options.boot);
  } else {
    Clock::SetBoot(options.now ? Clock::NewBoot() : Clock::MachineBoot());
  }
}

std::unique_ptr<platform::Device> OpenDevice(const Options& options) {
  auto device = platform::Device::Open({.paths = options.paths});
  if (!device) {
    throw StartRefusal(device.GetError());
  }
  return std::move(*device);
}

}  // namespace

Application::Application(const Options& options)
    : headless_(options.window.headless),
      device_(OpenDevice(options)),
      window_(*Window::Open(options.window)),
      standIns_(*standins::StandIns::Install(options.outside)) {
  SetDisplaySeparators(platform::Locale::FromEnvironment("LC_NUMERIC").Separators());
  StartClock(options);
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  // Without a window there is no icon to set, and the audio device stays closed. A missing icon is
  // logged and does not stop the start.
  if (!headless_) {
    if (const Result<Image> icon = Image::Load(AssetPath("sprites/window_icon.png")); icon) {
      window_->SetIcon(*icon);
    } else {
      LogError("{}", icon.GetError().message);
    }
    Audio::Current().OpenDevice();
  }
  world_.Suspended.Subscribe(Lifetime::Forever(),
                             [] { static_cast<void>(platform::Prefs().Save()); });
  StartGame(options);
}

Application::~Application() {
  // Runs while the members still exist; they are destroyed after it, the device last.
  StopGame();
}

bool Application::PollWindow() {
  const WindowStatus status = window_->Poll();
  // Acts only when the minimized state changes. Setting the pause on every poll would undo one
  // made through SetPaused by another caller.
  if (std::exchange(minimized_, status.minimized) != status.minimized) {
    SetPaused(minimized_);
  }
  return !status.quitRequested && !world_.IsQuitRequested();
}

void Application::SetPaused(bool paused) {
  Audio::Current().SetSuspended(paused);
  world_.SetPaused(paused);
}

void Application::Run() {
  while (PollWindow()) {
    if (world_.IsPaused()) {
      window_->WaitForEvents();
      continue;
    }
    world_.Step(window_->WaitForNextFrame());
    if (!headless_) {
      window_->Draw().OrThrow();
    }
  }
}

}  // namespace gb::app
