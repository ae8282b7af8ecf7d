#pragma once

#include "engine/input/display.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "support/world_fixture.h"

namespace gb::ui {

/// A canvas of 1152 x 2048 units. Pointer positions are in those units, from its centre.
class CanvasTest : public WorldTest {
 protected:
  void Send(InputEvent event) {
    Input::Current().Submit(std::move(event));
    Step();
  }

  void Press(Vec2 at) { Send(PointerPress{Canvas::ToScreen(at)}); }
  void Move(Vec2 to) { Send(PointerMove{Canvas::ToScreen(to)}); }
  void Release() { Send(PointerRelease{}); }

  void Tap(Vec2 at) {
    Press(at);
    Release();
  }

  Canvas& canvas = AddCanvas(world.Root(), "canvas");
};

}  // namespace gb::ui
