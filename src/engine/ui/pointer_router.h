#pragma once

#include <vector>

#include "base/handle.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_handler.h"

namespace gb {
class Input;
}

namespace gb::ui {

class Stage;

/// Turns the pointer's state into the calls that `PointerHandler` promises.
class PointerRouter {
 public:
  /// The node that hears of a press on this one, if any.
  static Node* PressTarget(Node* hit);

  void Route(const Stage& stage, const Input& input);

 private:
  using Handlers = std::vector<Handle<Component>>;
  using Call = void (PointerHandler::*)(const PointerEvent&);

  static Handlers HandlersOn(const Node* node);
  static void TurnWheel(Node* hit, Vec2 notches);
  void Send(Handlers handlers, Call call) const;
  void Press(Node* hit);
  void Move();
  void BeginDrag();
  void Release(Node* hit);

  PointerEvent event_;
  Handle<Node> pressed_;
  Handlers dragListeners_;
  bool dragging_ = false;
  bool dragClaimed_ = false;
};

}  // namespace gb::ui
