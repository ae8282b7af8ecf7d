/*
 * Declares the animator of the gifts screen, which answers the panel's own entrance and exit hooks
 * and also takes direct calls from the boxes and the controllers.
 */
#pragma once

#include "interface/navigation/ui_panel.h"
#include "screens/gifts/gifts_layout.h"

namespace gb {

/// Moves the gifts screen, and dims and shakes it while a box opens.
class UITweensGifts final : public PanelAnimator {
 public:
  enum class ShakeLevel { Opening, Reward };

  explicit UITweensGifts(const GiftsLayout& layout) : layout_(layout) {}

  void TweenInTapToClose(float delay);
  void TweenOutTapToClose();
  void TweenInGiftDimmer();
  void TweenOutGiftDimmer();
  void ShakeScreenContent(ShakeLevel level, float durationRot, float durationPos);

 private:
  void PrepareScreen(bool ignoreAnimations) override;
  void TweenIn(Sequence& sequence) override;
  void TweenOut(Sequence& sequence) override;
  void AnimateInFinished() override;
  // The glow has no end of its own, so it is stopped here; the next entrance starts a new one.
  void OnDisable() override { glowLoop_.Reset(); }
  void GiftsBackgroundLooped();
  void FadeTapToClose(Sequence& sequence, float separatorSeconds, float seconds, float alpha);

  const GiftsLayout& layout_;
  // Three separate scopes, so stopping one effect leaves the other two running.
  LifetimeScope glowLoop_;
  LifetimeScope shake_;
  LifetimeScope closePrompt_;
};

}  // namespace gb
