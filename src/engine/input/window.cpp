/*
 * Connects the game to an SDL window, or to an offscreen surface when headless. `Window::State`
 * owns the SDL objects and is also the surface handed to `Graphics`, opened on demand by
 * `Acquire`. `Poll` turns SDL events into `Input` events and window status, `Draw` shows the
 * picture, and `WaitForNextFrame` sets the pace. SIGTERM and SIGINT set a flag that `Poll` reports
 * as a request to quit, with or without a window.
 */
#include "engine/input/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/input/display.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/internal/frame_renderer.h"

namespace gb {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float kShareOfDesktop = 0.9f;
constexpr IVec2 kSmallestWindow{180, 320};
// A signal does not end a wait for events, so the wait looks up this often.
constexpr int kSignalCheckMilliseconds = 200;

// Written by the signal handler, which may do little more than set a lock-free atomic. It stays
// set until the next `CatchQuitSignals`.
std::atomic<bool> quitSignalled = false;

void CatchQuitSignals() {
  quitSignalled = false;
  struct sigaction action {};
  // Without SA_RESTART, so that a blocking read of a script is interrupted too.
  action.sa_handler = [](int) { quitSignalled = true; };
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

// Has to be called straight after the failing call, because SDL keeps only its latest error. The
// text is copied, so cleaning up afterwards does not change it.
Error SdlError(std::string_view what) {
  return {fmt::format("{}: {}", what, SDL_GetError())};
}

/// Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still
/// overrides the choice for a real window.
void ChooseVideoDriver(bool headless) {
  const auto isSet = [](const char* value) { return value && *value != '\0'; };
  const char* chosen = headless ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER");
  if (!isSet(chosen)) {
    chosen = isSet(SDL_getenv("WAYLAND_DISPLAY")) ? "x11,wayland" : "x11";
  }
  // This priority beats the environment variable, which is why SDL_VIDEODRIVER is read by hand
  // above.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, chosen, SDL_HINT_OVERRIDE);
}

IVec2 SizeFittedToDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
    return {Display::kDefaultWidth, Display::kDefaultHeight};
  }
  // As tall as the share of the desktop allows, unless it would then be too wide for it.
  const auto share = [](int side) {
    return static_cast<int>(static_cast<float>(side) * kShareOfDesktop);
  };
  // Whole units of 9 by 16 keep the shape exact. For usable bounds of 1920 by 1040 the height
  // allows 936 / 16 = 58 units, which is the tighter limit, so the window is 522 by 928.
  const int unit = std::min(share(desktop.h) / 16, share(desktop.w) / 9);
  return glm::max(IVec2(9, 16) * unit, kSmallestWindow);
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
  // Tested before the repeat check, so that holding Backspace keeps sending it, while other keys
  // count once per press.
  if (event.keysym.sym == SDLK_BACKSPACE) {
    return Key::Backspace;
  }
  if (event.repeat) {
    return std::nullopt;
  }
  static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back}, {SDLK_F1, Key::F1},
      {SDLK_RETURN, Key::Enter},   {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
      {SDLK_KP_ENTER, Key::Enter}, {SDLK_a, Key::A},          {SDLK_c, Key::C}};
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.sym) {
      return key;
    }
  }
  return std::nullopt;
}

}  // namespace

// `renderer` is set only after everything else has opened, so it doubles as the sign that the
// surface is ready.
struct Window::State : Surface {
  WindowOptions options;
  WindowStatus status;
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<gl::FrameRenderer> renderer;
  SteadyClock::time_point lastFrame = SteadyClock::now();
  SteadyClock::time_point frameDue = lastFrame;

  ~State() override { Close(); }

  Result<gl::FrameRenderer*> Acquire() override {
    if (!renderer) {
      // A failed attempt is undone completely, so the next call starts again from nothing.
      if (Result<> opened = Open(); !opened) {
        Close();
        return opened.GetError();
      }
    }
    return renderer.get();
  }

  Result<> Open() {
    // Hints have to be set before video starts. This one leaves SIGINT and SIGTERM to
    // `CatchQuitSignals`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    ChooseVideoDriver(options.headless);
    videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted) {
      return Error{"There is no display to open a window on; --headless runs without one"};
    }
    if (Result<> created = CreateContext(); !created) {
      return created;
    }
    try {
      renderer = std::make_unique<gl::FrameRenderer>();
    } catch (const std::runtime_error& error) {
      return Error{error.what()};
    }
    return {};
  }

  Result<> CreateContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const IVec2 size =
        options.width > 0 ? IVec2(options.width, options.height) : SizeFittedToDesktop();
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
      return SdlError("Cannot open a window");
    }
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    context = SDL_GL_CreateContext(window);
    if (!context) {
      return SdlError("Cannot draw with OpenGL ES 3");
    }
    SDL_GL_SetSwapInterval(1);
    return {};
  }

  void Close() {
    // Undone in reverse order: the renderer goes while its context still exists, and the window
    // after the context. Each step clears its field, so closing again, as the destructor does
    // after a failed `Acquire`, does nothing.
    renderer.reset();
    if (context) {
      SDL_GL_DeleteContext(std::exchange(context, nullptr));
    }
    if (window) {
      SDL_DestroyWindow(std::exchange(window, nullptr));
    }
    if (std::exchange(videoStarted, false)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }

  void MeasureWindow() const {
    IVec2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    Display::Current().SetSize(pixels.x, pixels.y);
  }

  /// Events count in points, which are larger than pixels on a dense display.
  Vec2 PixelAt(int x, int y) const {
    IVec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // Half a point is added to aim at its middle. With 576 points over 1152 pixels and no bars, x
    // = 0 becomes 0.5 / 576 * 1152 = 1. Positions over the bars fall outside the picture, below
    // zero or past its size.
    return Display::Current().FromWindowFraction((Vec2(x, y) + 0.5f) / Vec2(points));
  }

  void Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        status.minimized = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        status.minimized = false;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_FOCUS_LOST:
        status.focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        break;
      default:
        break;
    }
  }

  void Handle(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT) {
      return;
    }
    if (event.state == SDL_PRESSED) {
      Input::Current().Submit(PointerPress{PixelAt(event.x, event.y)});
    } else {
      Input::Current().Submit(PointerRelease{});
    }
  }

  void Handle(const SDL_Event& event) {
    Input& input = Input::Current();
    switch (event.type) {
      case SDL_QUIT:
        status.quitRequested = true;
        break;
      case SDL_WINDOWEVENT:
        Handle(event.window);
        break;
      case SDL_MOUSEMOTION:
        input.Submit(PointerMove{PixelAt(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        Handle(event.button);
        break;
      case SDL_MOUSEWHEEL:
        input.Submit(WheelTurn{{event.wheel.preciseX, event.wheel.preciseY}});
        break;
      case SDL_KEYDOWN:
        if (const std::optional<Key> key = KeyOf(event.key)) {
          input.Submit(KeyPress{*key});
        }
        break;
      case SDL_TEXTINPUT:
        input.Submit(TextEntry{event.text.text});
        break;
      default:
        break;
    }
  }
};

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

Window::~Window() = default;

Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
  auto state = std::make_unique<State>();
  state->options = options;
  // A real window opens at once, so that a failure reaches the caller here. A headless one waits
  // for the first `Acquire` and, given no width, leaves the display's size as it is.
  if (!options.headless) {
    if (const auto acquired = state->Acquire(); !acquired) {
      return acquired.GetError();
    }
    state->MeasureWindow();
  } else if (options.width > 0) {
    Display::Current().SetSize(options.width, options.height);
  }
  // The state lives on the heap, so its address stays the same when ownership moves into the
  // window below.
  Graphics::Current().SetSurface(*state);
  CatchQuitSignals();
  return std::unique_ptr<Window>(new Window(std::move(state)));
}

void Window::SetIcon(const Image& icon) {
  if (state_->options.headless) {
    return;
  }
  // The surface borrows these pixels and wants them writable, so this copy has to live until the
  // surface is freed.
  Image pixels = icon;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.Pixels().data(), icon.Width(), icon.Height(), 32,
                                         icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(state_->window, surface);
  SDL_FreeSurface(surface);
}

WindowStatus Window::Poll() {
  if (!state_->options.headless) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      state_->Handle(event);
    }
    state_->MeasureWindow();
  }
  state_->status.quitRequested |= quitSignalled;
  return state_->status;
}

void Window::WaitForEvents() {
  for (bool woken = false; !woken && !quitSignalled;) {
    if (state_->options.headless) {
      // Headless there are no events, so only a signal ends the loop.
      SDL_Delay(kSignalCheckMilliseconds);
    } else {
      // With no place given to put it, the event stays queued for the next `Poll`.
      woken = SDL_WaitEventTimeout(nullptr, kSignalCheckMilliseconds);
    }
  }
  // Restarts the clock, so that the time spent waiting is not returned as one huge frame.
  state_->lastFrame = state_->frameDue = SteadyClock::now();
}

float Window::WaitForNextFrame() {
  const int rate = std::max(Display::Current().TargetFrameRate(), 1);
  // At 60 frames a second a period is about 16.7 ms. With the last deadline at 100 ms, arriving at
  // 105 gives 116.7, while arriving at 150 gives 150 and no sleep.
  const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
  // Deadlines follow each other, so oversleeping does not add up; a late frame is not made up for.
  state_->frameDue = std::max(state_->frameDue + period, SteadyClock::now());
  std::this_thread::sleep_until(state_->frameDue);
  const auto now = SteadyClock::now();
  return std::chrono::duration<float>(now - std::exchange(state_->lastFrame, now)).count();
}

Result<> Window::Draw() {
  if (Result<> drawn = Graphics::Current().Draw(); !drawn) {
    return drawn;
  }
  if (state_->options.headless) {
    state_->renderer->Finish();
    return {};
  }
  state_->renderer->Present(Display::Current().Origin());
  SDL_GL_SwapWindow(state_->window);
  return {};
}

Result<Image> Window::Screenshot() {
  Result<Image> picture = Graphics::Current().Capture();
  if (!picture) {
    return picture;
  }
  const Display& display = Display::Current();
  const IVec2 size = display.WindowSize();
  Image whole(size.x, size.y, Color32::From(gl::FrameRenderer::kBarColor));
  // The origin counts from the bottom and the paste from the top. In a window of 500 by 1001 the
  // picture is 890 high with its origin at 55, so it goes 56 rows down.
  whole.Paste(*picture, display.Origin().x, size.y - display.Origin().y - display.Height());
  return whole;
}

// Needs no `Window`, as it starts video for itself. SDL counts starts and stops, so a window that
// is already open keeps its video.
bool ShowMessageBox(const std::string& title, const std::string& text) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  ChooseVideoDriver(false);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return false;
  }
  const bool shown =
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return shown;
}

}  // namespace gb
