#pragma once

#include "base/event.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"

namespace gb::Vorlen::CrossPromo::MockUI {

/// For development: lets a layout pass for the More Games page. It outlives scene loads, and goes
/// when the layout's first button is pressed. Add it after the layout is built.
class FullScreenHideMoreGamesMock final : public Component {
 public:
  Event<> Clicked;

 private:
  void OnStart() override {
    GetNode().SetParent(World::Current().PersistentRoot());
    if (const auto buttons = GetNode().GetAllInChildren<ui::Button>(); !buttons.empty()) {
      buttons.front()->Clicked.Subscribe(this, [this] {
        Clicked.Raise();
        GetNode().Destroy();
      });
    }
  }
};

}  // namespace gb::Vorlen::CrossPromo::MockUI
