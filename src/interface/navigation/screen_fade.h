#pragma once

#include "interface/navigation/ui_panel.h"
#include "interface/theme/surfaces.h"

namespace gb {

/// The animator of a screen that simply fades in and out over its turning backdrop.
class ScreenFade : public PanelAnimator {
 public:
  explicit ScreenFade(theme::Backdrop backdrop);

 protected:
  void PrepareScreen(bool ignoreAnimations) override;
  void TweenIn(Sequence& sequence) override;
  void TweenOut(Sequence& sequence) override;

 private:
  theme::Backdrop backdrop_;
  ui::Group& canvasGroupScreen_;
};

using UITweensSettings = ScreenFade;
using UITweensLanguages = ScreenFade;
using UITweensDebugSettings = ScreenFade;
using UITweensDebugSettingsCustomPhysics = ScreenFade;

}  // namespace gb
