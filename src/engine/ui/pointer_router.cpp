/*
 * Turns each frame's pointer state into handler calls, taking press or move first, then release,
 * then wheel. A press remembers its target node; moving far enough from there gathers the drag
 * listeners, and the release ends both. Nodes and components are held by handle, and Send checks
 * each component again just before its call, because a handler may destroy or disable others.
 */
#include "engine/ui/pointer_router.h"

#include <utility>

#include "base/diagnostics.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stage.h"

namespace gb::ui {
namespace {

/// In canvas units: less than this is the wobble of a click.
constexpr float kDragThreshold = 18;

/// Null once the component is gone or disabled.
PointerHandler* AsHandler(Component* component) {
  const bool listens = component && component->IsActiveAndEnabled();
  return listens ? dynamic_cast<PointerHandler*>(component) : nullptr;
}

}  // namespace

Node* PointerRouter::PressTarget(Node* hit) {
  while (hit && HandlersOn(hit).empty()) {
    hit = hit->Parent();
  }
  return hit;
}

void PointerRouter::Route(const Stage& stage, const Input& input) {
  const Vec2 position = input.PointerPosition();
  // Stores the new position and compares it with the old one in one step; the calls below read it
  // from event_.
  const bool moved = std::exchange(event_.position, position) != position;
  if (input.PointerPressed()) {
    Press(stage.NodeAt(position));
  } else if (moved && (pressed_ || !dragListeners_.empty())) {
    // Listeners go on hearing the drag even if the pressed node has gone.
    Move();
  }
  if (input.PointerReleased()) {
    Release(stage.NodeAt(position));
  }
  if (input.Wheel() != Vec2(0, 0)) {
    TurnWheel(stage.NodeAt(position), input.Wheel());
  }
}

PointerRouter::Handlers PointerRouter::HandlersOn(const Node* node) {
  Handlers handlers;
  if (!node) {
    return handlers;
  }
  for (const auto& component : node->Components()) {
    if (AsHandler(component.get())) {
      handlers.emplace_back(component.get());
    }
  }
  return handlers;
}

void PointerRouter::TurnWheel(Node* hit, Vec2 notches) {
  for (Node* node = hit; node; node = node->Parent()) {
    for (Component* component : HandlersOn(node)) {
      PointerHandler* handler = AsHandler(component);
      if (handler && handler->OnWheel(notches)) {
        return;
      }
    }
  }
}

// Works on its own copy of the list, so a handler that leads to a change of dragListeners_ cannot
// upset the loop.
void PointerRouter::Send(Handlers handlers, Call call) const {
  for (Component* component : handlers) {
    if (PointerHandler* handler = AsHandler(component)) {
      RunLogged([&] { (handler->*call)(event_); });
    }
  }
}

void PointerRouter::Press(Node* hit) {
  event_.pressPosition = event_.position;
  pressed_ = PressTarget(hit);
  dragging_ = false;
  dragClaimed_ = false;
  Send(HandlersOn(pressed_), &PointerHandler::OnPointerDown);
}

void PointerRouter::Move() {
  const float distance =
      glm::distance(Canvas::FromScreen(event_.position), Canvas::FromScreen(event_.pressPosition));
  if (!dragging_ && distance > kDragThreshold) {
    BeginDrag();
  }
  Send(dragListeners_, &PointerHandler::OnDrag);
}

void PointerRouter::BeginDrag() {
  dragging_ = true;
  // The claiming node is the last to be gathered, though every handler on it joins, even those
  // after the claimer.
  for (Node* node = pressed_; node && !dragClaimed_; node = node->Parent()) {
    for (Component* component : HandlersOn(node)) {
      dragListeners_.emplace_back(component);
      dragClaimed_ |= AsHandler(component)->ClaimsDrag();
    }
  }
  Send(dragListeners_, &PointerHandler::OnDragBegin);
}

void PointerRouter::Release(Node* hit) {
  const Handle<Node> pressed = std::exchange(pressed_, nullptr);
  // Decided before any handler runs, since OnPointerUp may change the tree. A press and a release
  // that both hit nothing compare equal, but then there are no handlers to call.
  const bool clicked = !dragClaimed_ && PressTarget(hit) == pressed.Get();
  Send(HandlersOn(pressed), &PointerHandler::OnPointerUp);
  if (clicked) {
    Send(HandlersOn(pressed), &PointerHandler::OnClick);
  }
  Send(std::exchange(dragListeners_, {}), &PointerHandler::OnDragEnd);
}

}  // namespace gb::ui
