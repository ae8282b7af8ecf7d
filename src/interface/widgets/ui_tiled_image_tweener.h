#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/box.h"

namespace gb::ReviviZi {

/// Runs the tiles of the image on its node to the left, by drawing out the image's left edge.
class UITiledImageTweener : public ui::Widget {
 public:
  /// Does nothing while they run.
  void Activate();
  /// Stops every tiled image, not only this one.
  void Deactivate();

  /// Runs while there is any progress.
  void Follow(float progress) { progress > 0 ? Activate() : Deactivate(); }

  bool activeOnEnable = false;
  float maxOffsetValue = 5000;
  float duration = 50;

 private:
  void OnEnable() override;
  void OnDisable() override { Deactivate(); }

  Handle<Tween> pass_;
};

}  // namespace gb::ReviviZi
