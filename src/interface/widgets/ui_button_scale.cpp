/*
 * Moves or scales a button on press and release, and can turn a long press into a hold. Pointer
 * events pass through checks to the bool overloads, which start the motion; OnUpdate times the
 * press and calls Hold. With allowHoldAndStay, the button stays down after the finger lifts, until
 * the next press or a disable ends the hold.
 */
#include "interface/widgets/ui_button_scale.h"

#include "base/clock.h"
#include "engine/ui/control.h"
#include "engine/ui/tweenables.h"
#include "game/loop/game_manager.h"

namespace gb::ReviviZi {
namespace {

constexpr std::string_view kSetPressedPosY = "SetPressedPosY";

}  // namespace

void UIButtonScale::OnPointerDown(bool tweenOnly) {
  MoveTo(pressedUnifiedScale, pressedPosY, easeTypePressed);
  if (!tweenOnly) {
    isDown_ = true;
    downTime_ = Clock::RealTime();
  }
}

void UIButtonScale::OnPointerUp(bool onDisable) {
  MoveTo(defaultUnifiedScale, defaultPosY, easeTypeNotPressed);
  // A release that ends a drag within a scroll view makes no click.
  if (!onDisable && playDefaultButtonSfx && !(isPartOfScroll && isDragged_)) {
    GameManager::PlayButtonClick();
  }
  isDown_ = false;
}

void UIButtonScale::Hold() {
  CallIfSet(actionOnHoldStart);
  if (allowHoldAndStay) {
    isAutoHeld_ = true;
    autoHoldJustEnabled_ = true;
  } else {
    downTime_ = 0;
  }
}

void UIButtonScale::DeactivateAutoHold(bool onDisable) {
  isAutoHeld_ = false;
  downTime_ = 0;
  CallIfSet(actionOnHoldEnd);
  OnPointerUp(onDisable);
}

// Does not move a button that is already down: the new value is read at the next press.
void UIButtonScale::SetPressedPosY(float newPosY, float changeDelay, bool useDurationAsDelay) {
  if (pressedPosY == newPosY) {
    return;
  }
  if (useDurationAsDelay || changeDelay > 0) {
    CallAfter(kSetPressedPosY, useDurationAsDelay ? duration : changeDelay,
              [this, newPosY] { pressedPosY = newPosY; });
  } else {
    pressedPosY = newPosY;
  }
}

void UIButtonScale::Release() {
  // The release of the press that began a lasting hold is swallowed once, so the button stays
  // down.
  if (!std::exchange(autoHoldJustEnabled_, false) && !isAutoHeld_) {
    OnPointerUp(false);
  }
}

void UIButtonScale::OnPointerDown(const ui::PointerEvent&) {
  if (isAutoHeld_ && !autoHoldJustEnabled_) {
    ignoresPress_ = false;
    DeactivateAutoHold(false);
    return;
  }
  // A button that can be held is often switched off by the very press that may become a hold.
  const auto* control = GetNode().Get<ui::Control>();
  // Remembered until the release, so that an ignored press has its release ignored too.
  ignoresPress_ = !allowHold && control && !control->IsInteractable();
  if (!ignoresPress_) {
    OnPointerDown(false);
  }
}

void UIButtonScale::OnPointerUp(const ui::PointerEvent&) {
  if (!ignoresPress_) {
    Release();
  }
}

void UIButtonScale::OnUpdate() {
  if (!allowHold) {
    return;
  }
  if (!allowHoldActions || !isDown_) {
    downTime_ = 0;
  } else if (Clock::RealTime() - downTime_ > timeToHoldAction) {
    Hold();
    // One press gives one hold; without this, Hold would be called again on later updates.
    isDown_ = false;
  }
}

void UIButtonScale::OnDisable() {
  CancelCalls(kSetPressedPosY);
  // No release reaches a disabled button.
  autoHoldJustEnabled_ = false;
  isDragged_ = false;
  // Runs on every disable, so actionOnHoldEnd is called even if no hold was under way. Passing
  // true keeps the click silent.
  DeactivateAutoHold(true);
}

void UIButtonScale::MoveTo(float scale, float y, Ease ease) {
  const bool scales = tweenType == TweenType::Scale;
  // Stopped before the comparison, or an early return could leave the old motion running away from
  // the wanted value.
  if (motion_) {
    motion_->Kill();
  }
  // A shop that closes lets go of a hundred buttons, none of which has moved.
  if (scales ? tweenTarget_.LocalScale().x == scale : tweenTarget_.LocalPosition().y == y) {
    return;
  }
  motion_ = scales ? ui::ScaleTo(tweenTarget_, scale, duration, ease)
                   : TweenTo(AxisOf(LocalPositionOf(tweenTarget_), 1), y, duration).SetEase(ease);
}

}  // namespace gb::ReviviZi
