/*
 * Turns pointer events into button and toggle signals, provided that neither the control nor an
 * enabled group on its node or above it forbids interaction.
 */
#include "engine/ui/control.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/group.h"

namespace gb::ui {

bool Control::IsInteractable() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const Group* group = node->Get<Group>();
    if (group && group->IsEnabled() && !group->IsInteractable()) {
      return false;
    }
  }
  return interactable_;
}

Vec2 Control::ToLocal(const Node& node, Vec2 pixels) {
  return node.InverseTransformPoint(Canvas::ScreenToWorld(pixels));
}

void Button::OnPointerDown(const PointerEvent&) {
  pressed_ = IsInteractable();
  if (pressed_) {
    Pressed.Raise();
  }
}

void Button::OnPointerUp(const PointerEvent&) {
  // Released follows only a press that was raised, even if the button has been made
  // non-interactable since. Clearing the flag first keeps a second release silent.
  if (std::exchange(pressed_, false)) {
    Released.Raise();
  }
}

void Button::OnClick(const PointerEvent&) {
  if (IsInteractable()) {
    Clicked.Raise();
  }
}

void Toggle::SetOn(bool on, bool notify) {
  // The new state is stored even without notification, and before Changed is raised, so handlers
  // see it.
  if (std::exchange(on_, on) != on && notify) {
    Changed.Raise(on);
  }
}

void Toggle::OnClick(const PointerEvent&) {
  if (IsInteractable()) {
    SetOn(!on_);
  }
}

Button& AddButton(NodeRef parent, std::string name) {
  return AddBox(parent, std::move(name)).With<Button>();
}

}  // namespace gb::ui
