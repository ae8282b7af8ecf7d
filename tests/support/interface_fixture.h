#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "interface/interface_scene.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "support/game_fixture.h"

namespace gb {

/// The game with its interface, started by the intro as in play. Override `BuildScene` to add the
/// screens of a higher layer.
class InterfaceTest : public GameTest {
 protected:
  void BuildScene(Node& root) override {
    GameTest::BuildScene(root);
    BuildInterface(root);
  }

  /// Returns once the game screen has settled and its counter has counted up.
  void PlayIntro() {
    world.LoadScene("game");
    RunFor(3);
  }

  static PanelsManager& Navigation() { return PanelsManager::Instance(); }

  void Press(std::string_view name) {
    Input::Current().Submit(PointerPress{*ui::FindTapPoint(name)});
    Step();
  }

  void Tap(std::string_view name) {
    Press(name);
    LetGo();
  }

  void PressBack() {
    Input::Current().Submit(KeyPress{Key::Back});
    Step();
  }

  /// The text of the visible node of that name, if there is one.
  static std::optional<std::string> Shown(std::string_view name) {
    for (const ui::VisibleNode& node : ui::ListVisibleNodes()) {
      if (node.name == name) {
        return node.text;
      }
    }
    return std::nullopt;
  }
};

}  // namespace gb
