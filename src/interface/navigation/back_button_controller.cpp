/*
 * Watches for the back key and routes it by the navigation's view type: to the current screen, or
 * to the current popup if that closes on the key. While a view is tweening, the key is dropped.
 */
#include "interface/navigation/back_button_controller.h"

#include "engine/input/display.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stage.h"
#include "interface/navigation/cameras_controller.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/navigation/ui_popup.h"
#include "interface/navigation/ui_screen.h"

namespace gb::ReviviZi {
namespace {

/// A full-screen ad or a dialog of an outside service lies over the game, on a canvas of its own.
bool IsCoveredFromOutside() {
  const Node& canvas = CamerasController::Instance().CanvasUi().GetNode();
  const auto isForeign = [&canvas](Vec2 fraction) {
    const Node* hit = ui::Stage::Current().NodeAt(fraction * Display::Current().Size());
    return hit && !hit->IsWithin(canvas);
  };
  // Both points must be covered, so something small over the centre alone does not count. On a
  // display of 1080 by 1920 they are (540, 960) and (54, 1824).
  return isForeign({0.5f, 0.5f}) && isForeign({0.05f, 0.95f});
}

}  // namespace

void BackButtonController::OnUpdate() {
  if (!Input::Current().KeyPressed(Key::Back) || currentBackState_ != BackState::Enabled ||
      IsCoveredFromOutside()) {
    return;
  }
  const PanelsManager& navigation = PanelsManager::Instance();
  if (navigation.CurrentViewType() == ViewType::Screen) {
    Panels::Find(navigation.CurrentScreen())->OnBackKey();
  } else if (navigation.CurrentViewType() == ViewType::Popup) {
    // A popup that does not close on the key still uses it up; the screen beneath does not get it.
    if (UIPopup* popup = Panels::Find(navigation.CurrentPopup()); popup->ClosesOnBackKey()) {
      popup->DismissPopup();
    }
  }
}

}  // namespace gb::ReviviZi
