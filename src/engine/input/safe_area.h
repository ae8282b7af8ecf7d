#pragma once

#include "base/rect.h"
#include "engine/input/display.h"

namespace gb {

/// The part of the display that no notch or system bar covers, in pixels from the bottom left.
/// On the desktop that is the whole window.
inline Rect SafeArea() {
  return Rect::FromSize({0, 0}, Display::Current().Size());
}

}  // namespace gb
