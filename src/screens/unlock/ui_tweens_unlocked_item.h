/*
 * Animates the unlocked-item popup through the hooks of PanelAnimator, on parts that another
 * object holds.
 */
#pragma once

#include "interface/navigation/ui_panel.h"
#include "screens/unlock/unlocked_item_layout.h"

namespace gb {

class UITweensUnlockedItem final : public PanelAnimator {
 public:
  explicit UITweensUnlockedItem(const UnlockedItemLayout& layout) : layout_(layout) {}

 private:
  void PrepareScreen(bool ignoreAnimations) override;
  void TweenIn(Sequence& sequence) override;
  void TweenOut(Sequence& sequence) override;
  void AnimateInFinished() override;
  // Two of these tweens loop forever, so they need an end from outside.
  void OnDisable() override { showing_.Reset(); }

  void RevealItemName();
  void PlayParticles();
  void StartLoops();
  void TweenInShare();

  // Held by reference, so the layout must outlive this animator.
  const UnlockedItemLayout& layout_;
  /// Owns the tweens that outlast the entrance.
  LifetimeScope showing_;
};

}  // namespace gb
