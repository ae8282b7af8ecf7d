#include "interface/navigation/back_button_controller.h"

#include "engine/input/input.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/navigation/ui_popup.h"
#include "interface/navigation/ui_screen.h"

namespace gb::ReviviZi {

void BackButtonController::OnUpdate() {
  if (!Input::Current().KeyPressed(Key::Back) || currentBackState_ != BackState::Enabled) {
    return;
  }
  const PanelsManager& navigation = PanelsManager::Instance();
  const PopupId popup = navigation.CurrentPopup();
  if (navigation.CurrentViewType() == ViewType::Screen) {
    Panels::Find(navigation.CurrentScreen())->OnBackKey();
  } else if (navigation.CurrentViewType() == ViewType::Popup &&
             popup != PopupId::IDFATrackingPermission) {
    Panels::Find(popup)->DismissPopup();
  }
}

}  // namespace gb::ReviviZi
