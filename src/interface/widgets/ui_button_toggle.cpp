/*
 * Shows an on/off state with a thumb image, either by scaling it or by sliding and tinting it.
 * Changes of the toggle are animated, while enabling the component sets the thumb at once. Both go
 * through `Show`, which ends the motion in progress before it starts another.
 */
#include "interface/widgets/ui_button_toggle.h"

#include <cmath>

#include "engine/ui/ui.h"
#include "game/project_constants.h"

namespace gb::ReviviZi {

using namespace ProjectConstants;

UIButtonToggle::UIButtonToggle(ui::Toggle& toggle, ui::Image& imageThumb, AnimationType type,
                               float slideInitialHorizPos)
    : toggle_(toggle),
      imageThumb_(imageThumb),
      currentAnimationType_(type),
      travel_(std::abs(slideInitialHorizPos)) {
  toggle.Changed.Subscribe(this, [this](bool on) { Show(on, false); });
}

// Also undoes an `Activate` or `Deactivate` that disagreed with the toggle, as those move only the
// thumb.
void UIButtonToggle::OnEnable() {
  Show(toggle_.IsOn(), true);
}

void UIButtonToggle::Show(bool on, bool ignoreTween) {
  KillTweensOf(this);
  if (currentAnimationType_ == AnimationType::Center) {
    Grow(on, ignoreTween);
  } else {
    Slide(on, ignoreTween);
  }
}

void UIButtonToggle::Grow(bool on, bool ignoreTween) {
  if (ignoreTween) {
    imageThumb_.Scaled(on ? 1 : 0);
    return;
  }
  NewSequence(this).Join(on ? ui::ScaleTo(imageThumb_, 1, tweenTimeIn, Ease::OutBack)
                            : ui::ScaleTo(imageThumb_, 0, tweenTimeOut, Ease::OutQuart));
}

void UIButtonToggle::Slide(bool on, bool ignoreTween) {
  constexpr float kSeconds = 0.2f;
  // `travel_` has no sign, so an initial position of -40 or 40 gives 40 when on and -40 when off.
  const float x = on ? travel_ : -travel_;
  const Color color = on ? colorToggleSlideOn : colorToggleSlideOff;
  if (ignoreTween) {
    imageThumb_.Tint(color).GetBox().SetAnchoredX(x);
    return;
  }
  NewSequence(this)
      .Join(ui::MoveXTo(imageThumb_, x, kSeconds, Ease::OutQuart))
      .Join(TweenTo(ui::ColorOf(imageThumb_), color, kSeconds));
}

}  // namespace gb::ReviviZi
