/*
 * Scrolls a content box behind a mask by setting its local position, from which Offset reads the
 * scroll back. A drag sets the offset directly, while the wheel leaves a debt that OnLateUpdate
 * glides off. That same step measures the drag's speed, coasts on it after release and springs
 * back from beyond an end; lastOffset_ serves both the speed and the test for raising Scrolled.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "base/clock.h"
#include "engine/input/input.h"

namespace gb::ui {
namespace {

/// From the view's space to offsets, which grow to the left and upwards.
const Vec2 kOffsetSigns(-1, 1);

constexpr float kUnitsPerNotch = 260;
constexpr float kFarthestOverscroll = 360;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5f;

// Exponential rates, per second.
constexpr float kFriction = 2.4f;
constexpr float kEndFriction = 28;
constexpr float kSpringBack = 14;
constexpr float kWheelGlide = 18;
constexpr float kSpeedSmoothing = 24;

// The part of a gap to close in this time, which adds up the same over one long frame or several
// short ones. At rate 14 and 1/60 s it is 1 - exp(-0.233), about 0.21.
float Share(float rate, float seconds) {
  return 1 - std::exp(-rate * seconds);
}

}  // namespace

ScrollView::ScrollView(Axis axis) : axis_(axis), content_(AddBox(*this, "content")) {
  Masked();
  content_.Dock(kTopLeft);
  if (axis == Axis::Vertical) {
    content_.StretchX();
  } else if (axis == Axis::Horizontal) {
    content_.StretchY();
  }
}

Vec2 ScrollView::NormalizedPosition() const {
  // Content that fits has no travel; dividing by at least 1 then gives (0, 1) at rest, the top
  // left.
  const Vec2 share = Offset() / glm::max(Travel(), Vec2(1, 1));
  return {share.x, 1 - share.y};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  StopMovement();
  SetOffset(Travel() * Vec2(Clamp01(position.x), 1 - Clamp01(position.y)));
}

void ScrollView::CenterOn(const Box& item) {
  const Vec3 center = item.GetNode().TransformPoint({item.LocalRect().Center(), 0});
  // An item 100 to the right of the middle has away.x = 100, which raises the offset by 100 and
  // moves the content left.
  const Vec2 away = Vec2(GetNode().InverseTransformPoint(center)) - GetBox().LocalRect().Center();
  StopMovement();
  SetOffset(Clamped(Offset() - away * kOffsetSigns));
}

void ScrollView::StopMovement() {
  velocity_ = {0, 0};
  wheelDebt_ = {0, 0};
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  if (dragging_ || !IsInteractable()) {
    return;
  }
  dragging_ = true;
  // Grabbing at the press point, not the current one, lets the content catch up with the distance
  // that the drag threshold used up.
  grabPoint_ = ToLocal(GetNode(), event.pressPosition);
  grabOffset_ = Offset();
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) {
    return;
  }
  const Vec2 wanted =
      grabOffset_ + (ToLocal(GetNode(), event.position) - grabPoint_) * kOffsetSigns;
  const Vec2 excess = wanted - Clamped(wanted);
  // Beyond an end the pull weakens: an excess of 360 shows as 360 / (2 + 1) = 120, and no excess
  // ever shows as 360.
  SetOffset(Clamped(wanted) + excess / (2.0f + glm::abs(excess) / kFarthestOverscroll));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  dragging_ = false;
}

bool ScrollView::OnWheel(Vec2 notches) {
  if (!IsInteractable()) {
    return false;
  }
  // A purely horizontal view also follows the wheel's vertical notches.
  const float sideways = axis_ == Axis::Horizontal ? notches.x - notches.y : notches.x;
  velocity_ = {0, 0};
  wheelDebt_ =
      Clamped(Offset() + wheelDebt_ + Vec2(sideways, -notches.y) * kUnitsPerNotch) - Offset();
  return true;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  const float seconds = Clock::DeltaTime();
  if (Input::Current().PointerPressed()) {
    StopMovement();
  }
  if (!dragging_) {
    Coast(seconds);
  } else if (seconds > 0) {
    // Must run before lastOffset_ is renewed below, or the measured speed would be zero.
    velocity_ =
        Lerp(velocity_, (Offset() - lastOffset_) / seconds, Share(kSpeedSmoothing, seconds));
  }
  if (Offset() != lastOffset_) {
    lastOffset_ = Offset();
    Scrolled.Raise(NormalizedPosition());
  }
}

Vec2 ScrollView::Offset() const {
  const Rect view = GetBox().LocalRect();
  const Vec2 corner = Vec2(content_.GetNode().LocalPosition()) + content_.LocalRect().At(kTopLeft);
  return (corner - view.At(kTopLeft)) * kOffsetSigns;
}

void ScrollView::SetOffset(Vec2 offset) {
  const Vec2 move =
      (offset - Offset()) * kOffsetSigns * Vec2(ScrollsHorizontally(), ScrollsVertically());
  content_.GetNode().SetLocalPosition(content_.GetNode().LocalPosition() + Vec3(move, 0));
}

Vec2 ScrollView::Travel() const {
  return glm::max(content_.Size() - GetBox().Size(), Vec2(0, 0));
}

void ScrollView::Coast(float seconds) {
  // An exponential glide would never quite end, so the last half unit is taken at once.
  const Vec2 glide = glm::length(wheelDebt_) < kRestingDistance
                         ? wheelDebt_
                         : wheelDebt_ * Share(kWheelGlide, seconds);
  wheelDebt_ -= glide;
  Vec2 offset = Offset() + glide + velocity_ * seconds;
  const Vec2 excess = offset - Clamped(offset);
  for (int axis = 0; axis < 2; ++axis) {
    velocity_[axis] *= 1 - Share(excess[axis] != 0 ? kEndFriction : kFriction, seconds);
    if (std::abs(velocity_[axis]) < kRestingSpeed) {
      velocity_[axis] = 0;
    }
    const bool home = std::abs(excess[axis]) < kRestingDistance;
    offset[axis] -= excess[axis] * (home ? 1 : Share(kSpringBack, seconds));
  }
  if (offset != Offset()) {
    SetOffset(offset);
  }
}

ScrollView& AddScrollView(NodeRef parent, std::string name, Axis axis) {
  return AddBox(parent, std::move(name)).With<ScrollView>(axis);
}

}  // namespace gb::ui
