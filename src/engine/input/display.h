#pragma once

#include "base/math.h"
#include "engine/scene/system.h"

namespace gb {

/// The picture that the game fills, in real pixels: the window without its letterbox bars.
class Display : public System {
 public:
  static constexpr int kDefaultWidth = 576;
  static constexpr int kDefaultHeight = 1024;

  static Display& Current();

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return Vec2(width_, height_); }
  /// The window calls this; so may a test.
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

  /// The window draws no more frames a second than this.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  int targetFrameRate_ = 60;
};

}  // namespace gb
