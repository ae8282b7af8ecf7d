#include "engine/input/display.h"

#include "engine/scene/world.h"

namespace gb {

Display& Display::Current() {
  return World::Current().Get<Display>();
}

void Display::SetSize(int windowWidth, int windowHeight) {
  windowSize_ = glm::max(IVec2(windowWidth, windowHeight), 1);
  // Rounded up, so that a window within a pixel of the limits gets no bars.
  const int widest = (windowSize_.y * 3 + 3) / 4;
  const int tallest = (windowSize_.x * 16 + 16) / 9;
  size_ = glm::min(windowSize_, IVec2(widest, tallest));
}

Vec2 Display::FromWindowFraction(Vec2 fraction) const {
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(windowSize_) - Vec2(Origin());
}

Vec2 Display::ToWindowFraction(Vec2 pixel) const {
  const Vec2 fromBottom = (pixel + Vec2(Origin())) / Vec2(windowSize_);
  return {fromBottom.x, 1 - fromBottom.y};
}

}  // namespace gb
