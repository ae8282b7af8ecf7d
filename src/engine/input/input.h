#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>

#include "base/math.h"
#include "engine/scene/system.h"

namespace gb {

/// The keys that the game listens to. `Back` is Escape on a keyboard.
enum class Key { Back, F1, Backspace, Enter, Left, Right, A, C, Count };

/// Pointer positions are display pixels, counted from the bottom left.
struct PointerMove {
  Vec2 position{};
};
struct PointerPress {
  Vec2 position{};
};
struct PointerRelease {};
/// In notches; y is positive when the wheel turns away from the user.
struct WheelTurn {
  Vec2 notches{};
};
struct KeyPress {
  Key key = Key::Back;
};
struct TextEntry {
  std::string utf8;
};

using InputEvent =
    std::variant<PointerMove, PointerPress, PointerRelease, WheelTurn, KeyPress, TextEntry>;

/// The state of the pointer and the keyboard, fixed for the length of a frame.
class Input : public System {
 public:
  static Input& Current();

  /// The one door for events, whether a window or a script made them. They show from the next
  /// frame on, in order. A frame takes at most one press or release of the pointer and one key,
  /// so even the quickest click is seen as a press and then a release.
  void Submit(InputEvent event);

  Vec2 PointerPosition() const { return pointer_; }
  bool PointerHeld() const { return held_; }
  /// True only in the frame in which the pointer went down, or up.
  bool PointerPressed() const { return frame_.pressed; }
  bool PointerReleased() const { return frame_.released; }

  Vec2 Wheel() const { return frame_.wheel; }
  bool KeyPressed(Key key) const { return frame_.keys[static_cast<size_t>(key)]; }
  /// What was typed since the last frame, in UTF-8.
  const std::string& TypedText() const { return frame_.text; }

  void BeginFrame() override;

 private:
  struct FrameEvents {
    bool pressed = false;
    bool released = false;
    Vec2 wheel{};
    std::bitset<static_cast<size_t>(Key::Count)> keys;
    std::string text;
  };

  /// Each returns false if the event has to wait for the next frame.
  bool Take(const PointerMove& event);
  bool Take(const PointerPress& event);
  bool Take(const PointerRelease& event);
  bool Take(const WheelTurn& event);
  bool Take(const KeyPress& event);
  bool Take(const TextEntry& event);

  std::deque<InputEvent> waiting_;
  FrameEvents frame_;
  Vec2 pointer_{};
  bool held_ = false;
};

}  // namespace gb
