#pragma once

#include "engine/ui/fwd.h"
#include "game/ports/navigation_ids.h"
#include "interface/navigation/ui_panel.h"

namespace gb {

/// A popup. It registers with `Panels` when it is built.
///
/// It is open from the end of its entrance to its one dismissal. Only then do its controls work,
/// so no reward can be claimed twice.
class UIPopup : public UIPanel {
 public:
  explicit UIPopup(PopupId id);

  /// Does nothing unless the popup is open.
  void DismissPopup();
  bool IsOpen() const { return isOpen_; }
  /// Whether the back key dismisses it.
  virtual bool ClosesOnBackKey() const { return true; }

  void AnimateInFinished() override;
  void AnimateOutFinished() override;

 protected:
  /// False refuses a dismissal, and the popup stays open.
  virtual bool CanDismiss() const { return true; }
  /// Runs once for each opening: grant what is due, and call `AnimateOut`.
  virtual void OnDismiss() { AnimateOut(false); }
  /// For a popup that may be dismissed during its entrance already.
  void SetOpen(bool open);

 private:
  PopupId id_;
  ui::Group& controls_;
  bool isOpen_ = false;
};

}  // namespace gb
