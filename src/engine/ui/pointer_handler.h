#pragma once

#include "base/lifetime.h"
#include "base/math.h"

namespace gb::ui {

/// Positions are display pixels, from the bottom left.
struct PointerEvent {
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
};

/// Inherited by a component that wants to hear of the pointer while it is enabled.
///
/// A press goes to every handler on the first node that has one, from the box that was hit
/// upwards. That node always hears of the release, and of a click if the pointer is still on it.
/// A drag is heard from there on upwards, until a handler claims it: then there is no click.
class PointerHandler : public virtual Trackable {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnClick(const PointerEvent&) {}

  virtual bool ClaimsDrag() const { return false; }
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  /// After `OnPointerUp`.
  virtual void OnDragEnd(const PointerEvent&) {}

  /// Offered upwards from the box under the pointer until one returns true.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

}  // namespace gb::ui
