#pragma once

#include "engine/ui/box.h"
#include "engine/ui/fwd.h"
#include "game/ports/game_ports.h"

namespace gb {

/// Covers the screen while the game waits for something outside it, holding dragging and the back
/// key meanwhile.
class UIOverlayLoading : public ui::Widget, public LoadingOverlayPort {
 public:
  UIOverlayLoading();

  /// Ignored while the overlay is up or fading out.
  void Enable(bool showInfoInternetConnection) override;
  /// Gives dragging and the back key back a moment later, whether or not it was up.
  void Disable() override;

  bool IsShown() const { return isEnabled_; }

 private:
  void TweenInContent();
  void AnimateOutFinished();

  ui::Group& containerOverlay_;
  ui::Label* textLoading_;
  ui::Box* infoInternetConnection_;
  bool isEnabled_ = false;
};

}  // namespace gb
