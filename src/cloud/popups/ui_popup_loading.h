#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"
#include "engine/ui/fwd.h"

namespace gb {

/// Says that the game is starting or restarting, over whatever scene there is, and keeps the
/// pointer from it. Calls in the wrong state are ignored.
class UIPopupLoading final : public Component, public SceneInstance<UIPopupLoading> {
 public:
  /// On an inactive node under a canvas.
  UIPopupLoading();

  void AnimateIn(bool ignoreAnimations);
  void DismissPopup();
  /// Stops the letters, as under a message that ends the game, or lets them go on.
  void HoldStill(bool still);

 private:
  void AnimateText();

  ui::Group& canvasGroupContainerContent_;
  ui::Label* textLoading_ = nullptr;
  bool tweening_ = false;
  bool show_ = false;
};

}  // namespace gb
