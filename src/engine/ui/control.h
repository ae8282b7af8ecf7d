#pragma once

#include "base/event.h"
#include "engine/ui/box.h"
#include "engine/ui/pointer_handler.h"

namespace gb::ui {

/// A widget that is worked with the pointer. Its box takes the pointer and need show nothing.
class Control : public Widget, public PointerHandler {
 public:
  Control() { GetBox().SetTakesPointer(true); }

  /// Its own switch and that of every group above it. When off it still stops the pointer.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { interactable_ = interactable; }

 protected:
  /// A display position in the space of the given node.
  static Vec2 ToLocal(const Node& node, Vec2 pixels);

 private:
  bool interactable_ = true;
};

class Button final : public Control, public Placeable<Button> {
 public:
  bool IsPressed() const { return pressed_; }

  Event<> Clicked;
  /// `Released` follows every `Pressed` while the button stays enabled, and comes before `Clicked`.
  Event<> Pressed;
  Event<> Released;

 private:
  void OnDisable() override { pressed_ = false; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnClick(const PointerEvent&) override;

  bool pressed_ = false;
};

/// A switch that a click flips. Its owner gives it its looks.
class Toggle final : public Control, public Placeable<Toggle> {
 public:
  bool IsOn() const { return on_; }
  void SetOn(bool on, bool notify = true);

  Event<bool> Changed;

 private:
  void OnClick(const PointerEvent&) override;

  bool on_ = false;
};

/// An unseen button that fills the parent until it is given a size.
Button& AddButton(NodeRef parent, std::string name);

}  // namespace gb::ui
