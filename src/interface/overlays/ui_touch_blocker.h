#pragma once

#include "engine/ui/box.h"
#include "interface/navigation/back_button_controller.h"

namespace gb::ReviviZi {

/// Swallows every touch while it is on, and may hold the back key too.
class UITouchBlocker : public ui::Widget {
 public:
  UITouchBlocker() { GetBox().SetTakesPointer(true); }

  void Enable(bool disableBackButton) {
    GetNode().SetActive(true);
    if (disableBackButton) {
      BackButtonController::Instance().SetCurrentBackState(BackState::Disabled);
    }
  }

  void Disable(bool enableBackButton) {
    GetNode().SetActive(false);
    if (enableBackButton) {
      BackButtonController::Instance().SetCurrentBackState(BackState::Enabled);
    }
  }

 private:
  using BackState = BackButtonController::BackState;
};

}  // namespace gb::ReviviZi
