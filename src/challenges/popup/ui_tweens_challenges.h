#pragma once

#include "engine/ui/ui.h"
#include "interface/navigation/ui_panel.h"

namespace gb {

/// Builds and moves what the challenges popup stands on: the dimmer, the content that drops in over
/// it, and the hint that a tap beside it closes it.
class UITweensChallenges final : public PanelAnimator {
 public:
  UITweensChallenges();

  ui::Image& Dimmer() const { return imageBackgroundDimmer_; }
  ui::Group& Content() const { return containerContent_; }
  ui::Label& CloseHint() const { return textCloseAction_; }

 private:
  void PrepareScreen(bool ignoreAnimations) override;
  void TweenIn(Sequence& sequence) override;
  void TweenOut(Sequence& sequence) override;

  ui::Image& imageBackgroundDimmer_;
  ui::Group& containerContent_;
  ui::Label& textCloseAction_;
};

}  // namespace gb
