/*
 * Reports the ends of a screen's animations to the navigation; after an entrance the screen is
 * recorded as current before the finish is announced.
 */
#include "interface/navigation/ui_screen.h"

#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"

namespace gb {

UIScreen::UIScreen(ScreenId id) : id_(id) {
  Panels::Register(id, *this);
}

void UIScreen::AnimateInFinished() {
  PanelsManager::Instance().SetCurrentPanelData(ViewType::Screen, id_);
  PanelsManager::Instance().ScreenAnimateInFinished();
}

void UIScreen::AnimateOutFinished() {
  PanelsManager::Instance().ScreenAnimateOutFinished();
}

}  // namespace gb
