#include "engine/input/input.h"

#include "engine/scene/world.h"

namespace gb {

Input& Input::Current() {
  return World::Current().Get<Input>();
}

void Input::Submit(InputEvent event) {
  waiting_.push_back(std::move(event));
}

void Input::BeginFrame() {
  frame_ = {};
  const auto take = [this](const auto& event) { return Take(event); };
  while (!waiting_.empty() && std::visit(take, waiting_.front())) {
    waiting_.pop_front();
  }
}

bool Input::Take(const PointerMove& event) {
  // A press or release has to be seen at the place where it happened.
  if (frame_.pressed || frame_.released) {
    return false;
  }
  pointer_ = event.position;
  return true;
}

bool Input::Take(const PointerPress& event) {
  if (!Take(PointerMove{event.position})) {
    return false;
  }
  frame_.pressed = !held_;
  held_ = true;
  return true;
}

bool Input::Take(const PointerRelease&) {
  if (frame_.pressed) {
    return false;
  }
  frame_.released |= held_;
  held_ = false;
  return true;
}

bool Input::Take(const WheelTurn& event) {
  frame_.wheel += event.notches;
  return true;
}

// Keys and text never share a frame, or "a", Backspace, "b" would lose their order.
bool Input::Take(const KeyPress& event) {
  if (frame_.keys.any() || !frame_.text.empty()) {
    return false;
  }
  frame_.keys.set(static_cast<size_t>(event.key));
  return true;
}

bool Input::Take(const TextEntry& event) {
  if (frame_.keys.any()) {
    return false;
  }
  frame_.text += event.utf8;
  return true;
}

}  // namespace gb
