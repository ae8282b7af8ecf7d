/*
 * Feeds pointer, key and text events, window sizes and process signals to the input code and
 * checks what a frame sees of them. Submitted events wait in a queue, and Step() lets the next
 * frame take its share, so the checks stand between steps. The input and the display are reached
 * through Current().
 */
#include "engine/input/input.h"

#include <csignal>

#include "engine/input/display.h"
#include "engine/input/window.h"
#include "support/world_fixture.h"

namespace gb {
namespace {

using InputTest = WorldTest;

TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
  Input& input = Input::Current();
  input.Submit(PointerPress{{10, 20}});
  input.Submit(PointerRelease{});
  // This move waits behind the release: the second frame still reports (10, 20), the third (300,
  // 400).
  input.Submit(PointerMove{{300, 400}});

  Step();
  EXPECT_TRUE(input.PointerPressed() && input.PointerHeld() && !input.PointerReleased());
  Step();
  EXPECT_TRUE(!input.PointerPressed() && !input.PointerHeld() && input.PointerReleased());
  EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));
  Step();
  EXPECT_FALSE(input.PointerReleased());
  EXPECT_EQ(input.PointerPosition(), Vec2(300, 400));
}

TEST_F(InputTest, TypingKeepsItsOrder) {
  Input& input = Input::Current();
  for (const InputEvent& event :
       {InputEvent(TextEntry{"a"}), InputEvent(TextEntry{"b"}),
        InputEvent(KeyPress{Key::Backspace}), InputEvent(KeyPress{Key::Backspace}),
        InputEvent(TextEntry{"c"})}) {
    input.Submit(event);
  }
  std::string seen;
  // Six steps are enough for five events even if a frame takes just one. Two Backspaces in one
  // frame would show as a single "<".
  for (int i = 0; i < 6; ++i) {
    Step();
    seen += (input.KeyPressed(Key::Backspace) ? "<" : "") + input.TypedText();
  }
  EXPECT_EQ(seen, "ab<<c");
}

TEST_F(InputTest, WindowsOfAnyShapeAreLetterboxed) {
  struct Case {
    IVec2 window, picture, origin;
  };
  Display& display = Display::Current();
  // A window too wide or too tall gets bars: 1600 wide with a picture of 600 leaves 1000, half of
  // it on either side, hence the origin 500.
  for (const Case& test :
       {Case{{576, 1024}, {576, 1024}, {0, 0}}, Case{{700, 1000}, {700, 1000}, {0, 0}},
        Case{{1600, 800}, {600, 800}, {500, 0}}, Case{{450, 1000}, {450, 801}, {0, 99}}}) {
    display.SetSize(test.window.x, test.window.y);
    EXPECT_EQ(IVec2(display.Size()), test.picture);
    EXPECT_EQ(display.Origin(), test.origin);
    // Positions count from the picture's corner, so the window's own corner is negative where
    // there are bars, here (-500, 0) for the widest window.
    EXPECT_EQ(display.FromWindowFraction({0, 1}), -Vec2(test.origin));
    EXPECT_EQ(display.ToWindowFraction(display.FromWindowFraction({0.5f, 0.25f})),
              Vec2(0.5f, 0.25f));
  }
}

TEST_F(InputTest, ASignalAsksToQuitAndEndsAWait) {
  for (const int signal : {SIGTERM, SIGINT}) {
    const auto window = *Window::Open({.headless = true});
    EXPECT_FALSE(window->Poll().quitRequested);
    // The signal comes before the wait, which must still return; otherwise the test would hang
    // here.
    std::raise(signal);
    window->WaitForEvents();
    EXPECT_TRUE(window->Poll().quitRequested);
  }
}

}  // namespace
}  // namespace gb
