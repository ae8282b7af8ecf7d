#pragma once

#include <memory>

#include "app/options.h"
#include "engine/scene/world.h"
#include "platform/device/device.h"

namespace gb::app {

/// The whole game in one object: the device, the world, the window, the stand-ins, and the
/// framework and the scenes on top of them. Somebody else decides when its frames run.
class Application {
 public:
  /// Starts everything and loads the boot scene. Throws one clear line if it cannot.
  explicit Application(const Options& options);
  /// Does not save; see `Quit`.
  ~Application();

  Window& GetWindow() { return *window_; }
  standins::StandIns& Outside() { return *standIns_; }
  bool IsHeadless() const { return headless_; }

  /// Lets the window's events in, and tells whether the game is to go on.
  bool PollWindow();
  void SetPaused(bool paused);
  /// Tells everybody that the game ends, and saves.
  void Quit() { world_.Quit(); }

  /// Plays in real time until the game is asked to quit.
  void Run();

 private:
  bool headless_;
  bool minimized_ = false;
  std::unique_ptr<platform::Device> device_;
  World world_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<standins::StandIns> standIns_;
};

}  // namespace gb::app
