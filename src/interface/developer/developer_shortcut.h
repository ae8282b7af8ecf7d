#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "interface/navigation/panels_manager.h"

namespace gb {

/// F1 on the game screen opens the developer screen.
class DeveloperShortcut : public Component {
 private:
  void OnUpdate() override {
    PanelsManager& navigation = PanelsManager::Instance();
    if (Input::Current().KeyPressed(Key::F1) && navigation.IsOnGameScreen()) {
      navigation.ChangeScreen(ScreenId::DebugSettings);
    }
  }
};

}  // namespace gb
