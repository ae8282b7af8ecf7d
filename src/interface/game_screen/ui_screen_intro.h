#pragma once

#include "engine/ui/fwd.h"
#include "interface/navigation/ui_screen.h"

namespace gb {

/// The logo on its backdrop, filling the parent.
ui::Group& AddTitlePicture(Node& parent);

/// The logo that covers the scene while the game starts, and again while it reloads.
class UIScreenIntro : public UIScreen {
 public:
  UIScreenIntro();

  /// Does not become the current screen: it only comes back to cover a reload.
  void AnimateInFinished() override;

 private:
  void OnStart() override;
  Task<> Init();
};

class UITweensIntro : public PanelAnimator {
 public:
  explicit UITweensIntro(ui::Group& imageBackground) : imageBackground_(imageBackground) {}

 private:
  void PrepareScreen(bool ignoreAnimations) override;
  void TweenIn(Sequence& sequence) override;
  void TweenOut(Sequence& sequence) override;

  ui::Group& imageBackground_;
};

}  // namespace gb
