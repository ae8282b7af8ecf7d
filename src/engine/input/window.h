#pragma once

#include <memory>
#include <string>

#include "base/result.h"
#include "engine/render/image.h"

namespace gb {

struct WindowOptions {
  std::string title;
  /// Zero asks for 9:16, fitted to the desktop (headless: the default size of `Display`).
  int width = 0;
  int height = 0;
  /// Shows nothing, and touches the graphics driver only once something is drawn.
  bool headless = false;
};

/// What the desktop wants of the main loop.
struct WindowStatus {
  /// The window was closed, or SIGTERM or SIGINT arrived. Stays set.
  bool quitRequested = false;
  bool minimized = false;
  bool focused = true;
};

/// The desktop window and its graphics context. It feeds the current world's `Input` and
/// `Display`, and must be opened after that world is made. One at a time, on the main thread.
///
///     while (!(status = window->Poll()).quitRequested) {
///       if (status.minimized) { window->WaitForEvents(); continue; }
///       world.Step(window->WaitForNextFrame());
///       window->Draw();
///     }
class Window {
 public:
  /// Fails with one clear line when there is no display, or no OpenGL ES 3.
  static Result<std::unique_ptr<Window>> Open(const WindowOptions& options);
  ~Window();

  void SetIcon(const Image& icon);

  /// Handles the events that are waiting. Never blocks.
  WindowStatus Poll();
  /// Sleeps until an event or a quit signal is waiting.
  void WaitForEvents();
  /// Sleeps out what is left of the frame at the display's target rate, and returns the seconds
  /// since the last call. Time spent in `WaitForEvents` is not counted.
  float WaitForNextFrame();

  /// Draws the world's cameras and shows the result. Headless, it returns once the frame is
  /// really finished, so that it can be timed.
  Result<> Draw();
  /// Draws, and returns the whole window with its letterbox bars.
  Result<Image> Screenshot();

 private:
  struct State;
  explicit Window(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

/// Shows a plain message with an OK button, outside any window, until it is closed. False at once
/// when there is no display.
bool ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace gb
