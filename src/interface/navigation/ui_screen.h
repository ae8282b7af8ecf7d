#pragma once

#include "game/ports/navigation_ids.h"
#include "interface/navigation/ui_panel.h"

namespace gb {

/// A full screen. It registers with `Panels` when it is built.
class UIScreen : public UIPanel {
 public:
  explicit UIScreen(ScreenId id);

  /// Never called while the navigation is busy.
  virtual void OnBackKey() {}

  void AnimateInFinished() override;
  void AnimateOutFinished() override;

 private:
  ScreenId id_;
};

}  // namespace gb
