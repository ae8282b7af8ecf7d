#pragma once

#include <vector>

#include "engine/ui/fwd.h"
#include "interface/navigation/ui_panel.h"

namespace gb {

class ParticleSystem;

/// Builds and moves what the reward and prompt popups stand on: a dimmer fades in, then the content
/// drops in from above; on closing both fade out.
class PopupAnimator final : public PanelAnimator {
 public:
  enum class DimmerExit { WithContent, AfterContent };

  explicit PopupAnimator(DimmerExit dimmerExit);

  ui::Image& Dimmer() const { return imageBackgroundDimmer_; }
  /// Fills the screen; the popup's body goes under it.
  ui::Group& Content() const { return containerContent_; }

  /// "Tap to close", which follows the content in.
  ui::Label& AddCloseHint(float y);
  /// They play while the popup is settled, and run out at the higher speed when it leaves.
  void AddSparks(ParticleSystem& particles, float speed, float endSpeed);

 private:
  struct Sparks {
    ParticleSystem* particles;
    float speed;
    float endSpeed;
  };

  void PrepareScreen(bool ignoreAnimations) override;
  void TweenIn(Sequence& sequence) override;
  void TweenOut(Sequence& sequence) override;
  void AnimateInFinished() override;

  DimmerExit dimmerExit_;
  ui::Image& imageBackgroundDimmer_;
  ui::Group& containerContent_;
  ui::Label* textCloseAction_ = nullptr;
  std::vector<Sparks> sparks_;
};

using UITweensDiamondReward = PopupAnimator;
using UITweensFloatingGift = PopupAnimator;
using UITweensLevelUp = PopupAnimator;
using UITweensWelcomeBack = PopupAnimator;
using UITweensGoldMultiplier = PopupAnimator;
using UITweensFreeGift = PopupAnimator;
using UITweensMoreSpin = PopupAnimator;
using UITweensAutoShred = PopupAnimator;
using UITweensRateMe = PopupAnimator;
using UITweensIDFATrackingPermission = PopupAnimator;

}  // namespace gb
