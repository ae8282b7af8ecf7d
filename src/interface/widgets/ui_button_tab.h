#pragma once

#include <algorithm>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "interface/widgets/selection_look.h"

namespace gb::ReviviZi {

/// A tab, as wide as its label needs each time it is enabled. It starts unselected.
class UIButtonTab : public ui::Widget, public ui::Placeable<UIButtonTab> {
 public:
  explicit UIButtonTab(SelectionLook look) : look_(look) { Deactivate(false); }

  ui::Button& Control() const { return *GetNode().Get<ui::Button>(); }

  void Activate(bool useTween) { look_.Show(true, useTween); }
  void Deactivate(bool useTween) { look_.Show(false, useTween); }

  void SetButtonWidth() {
    const float wanted = look_.text->PreferredSize().x + additionalWidth;
    GetBox().SetWidth(std::max(minimalWidth, std::min(wanted, maximalWidth)));
  }

  float minimalWidth = 200;
  /// A longer label shrinks.
  float maximalWidth = 520;
  float additionalWidth = 50;

 private:
  void OnEnable() override { SetButtonWidth(); }

  SelectionLook look_;
};

}  // namespace gb::ReviviZi
