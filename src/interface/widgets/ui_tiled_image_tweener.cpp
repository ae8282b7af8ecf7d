/*
 * Scrolls a tiled image by tweening its left edge outwards, over and over; by default it covers
 * 5000 units in 50 s, or 100 a second.
 */
#include "interface/widgets/ui_tiled_image_tweener.h"

#include "engine/ui/tweenables.h"

namespace gb::ReviviZi {
namespace {

constexpr const char* kId = "ShittyTileTweener";

}  // namespace

void UITiledImageTweener::Activate() {
  if (pass_) {
    return;
  }
  // Copied into the kill callback, which puts the edge back to 0 for the next start.
  const Tweenable<float> left = AxisOf(ui::OffsetMinOf(GetBox()), 0);
  pass_ = TweenTo(left, -maxOffsetValue, duration)
              .SetEase(Ease::Linear)
              .SetLoops(kLoopForever)
              .SetId(kId)
              .OnKill([left] { left.set(0); });
}

void UITiledImageTweener::Deactivate() {
  KillTweens(kId);
}

void UITiledImageTweener::OnEnable() {
  if (activeOnEnable) {
    Activate();
  }
}

}  // namespace gb::ReviviZi
