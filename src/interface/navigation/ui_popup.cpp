/*
 * Ties a popup's open state, and with it the use of its controls, to its animations and tells the
 * navigation when either one ends.
 */
#include "interface/navigation/ui_popup.h"

#include "engine/ui/group.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"

namespace gb {

UIPopup::UIPopup(PopupId id) : id_(id), controls_(GetNode().GetOrAdd<ui::Group>()) {
  Panels::Register(id, *this);
  SetOpen(false);
}

void UIPopup::DismissPopup() {
  if (isOpen_ && CanDismiss()) {
    // Closed before `OnDismiss`, so a second call from within it does nothing.
    SetOpen(false);
    OnDismiss();
  }
}

void UIPopup::AnimateInFinished() {
  SetOpen(true);
  PanelsManager::Instance().SetCurrentPanelData(ViewType::Popup, id_);
}

void UIPopup::AnimateOutFinished() {
  // Also closes a popup that was animated out without a dismissal.
  SetOpen(false);
  PanelsManager::Instance().PopupAnimateOutFinished();
}

void UIPopup::SetOpen(bool open) {
  isOpen_ = open;
  controls_.SetInteractable(open);
}

}  // namespace gb
