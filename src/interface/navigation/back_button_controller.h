#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb::ReviviZi {

/// Hands the back key to the popup that is up, or else to the current screen. Under an ad or an
/// outside dialog the game does not hear it.
class BackButtonController : public Component, public SceneInstance<BackButtonController> {
 public:
  enum class BackState { Enabled, Disabled };

  /// One flag, not a count: the last writer wins.
  BackState CurrentBackState() const { return currentBackState_; }
  void SetCurrentBackState(BackState state) { currentBackState_ = state; }

 private:
  void OnUpdate() override;

  BackState currentBackState_ = BackState::Enabled;
};

}  // namespace gb::ReviviZi

namespace gb {
using ReviviZi::BackButtonController;
}
