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

  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  Vec2 Size() const { return size_; }

  /// Fits the largest picture between 9:16 and 3:4 into the middle of a window of this size.
  void SetSize(int windowWidth, int windowHeight);
  IVec2 WindowSize() const { return windowSize_; }
  /// The picture's bottom left corner, from the window's.
  IVec2 Origin() const { return (windowSize_ - size_) / 2; }

  /// Between the picture's pixels and fractions of the window, counted from its top left.
  Vec2 FromWindowFraction(Vec2 fraction) const;
  Vec2 ToWindowFraction(Vec2 pixel) const;

  /// The window draws no more frames a second than this.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

 private:
  IVec2 windowSize_{kDefaultWidth, kDefaultHeight};
  IVec2 size_ = windowSize_;
  int targetFrameRate_ = 60;
};

}  // namespace gb
