#pragma once

#include <cmath>

#include "engine/ui/scroll_view.h"
#include "interface/widgets/ui_button_scale.h"

namespace gb::ReviviZi {

/// Draws nothing, but takes the pointer.
class NonDrawingGraphic : public ui::Widget {
 public:
  NonDrawingGraphic() { GetBox().SetTakesPointer(true); }
};

/// Lets a button inside a scroll view spring back, silently, as soon as the finger scrolls. The
/// view itself takes over the drag and cancels the click.
class UIScrollButton : public ui::Widget, public ui::PointerHandler {
 public:
  /// Goes on the node of `buttonScale`.
  UIScrollButton(ui::ScrollView& scrollRect, UIButtonScale& buttonScale)
      : scrollRect_(scrollRect), buttonScale_(buttonScale) {
    buttonScale.isPartOfScroll = true;
  }

  /// In display pixels.
  float dragThreshold = 0.1f;

 private:
  void OnDragBegin(const ui::PointerEvent&) override { isActiveRaycast_ = true; }

  void OnDrag(const ui::PointerEvent& event) override {
    const Vec2 distance = glm::abs(event.position - event.pressPosition);
    const bool scrolls = (scrollRect_.ScrollsHorizontally() && distance.x > dragThreshold) ||
                         (scrollRect_.ScrollsVertically() && distance.y > dragThreshold);
    if (scrolls && std::exchange(isActiveRaycast_, false)) {
      buttonScale_.Release();
    }
  }

  ui::ScrollView& scrollRect_;
  UIButtonScale& buttonScale_;
  bool isActiveRaycast_ = true;
};

}  // namespace gb::ReviviZi
