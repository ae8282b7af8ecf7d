#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace gb::ReviviZi {

/// A flip-book: shows its pictures in turn, each for a number of frames.
class UIImageAnimation : public Component {
 public:
  UIImageAnimation(ui::Image& image, std::vector<ui::Sprite> sprites)
      : image_(image), sprites_(std::move(sprites)) {}

  int spritePerFrame = 6;
  bool loop = true;
  /// Destroys the node after the first pass, even when looping.
  bool destroyOnEnd = false;

 private:
  void OnUpdate() override {
    if (index_ == sprites_.size() || ++frame_ < spritePerFrame) {
      return;
    }
    frame_ = 0;
    image_.SetSprite(sprites_[index_++]);
    if (index_ < sprites_.size()) {
      return;
    }
    if (loop) {
      index_ = 0;
    }
    if (destroyOnEnd) {
      GetNode().Destroy();
    }
  }

  ui::Image& image_;
  std::vector<ui::Sprite> sprites_;
  std::size_t index_ = 0;
  int frame_ = 0;
};

}  // namespace gb::ReviviZi
