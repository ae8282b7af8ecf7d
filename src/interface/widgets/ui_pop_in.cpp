/*
 * Shows and hides a widget by its scale, its opacity and, if a slide is set, its position on one
 * axis. `Set` jumps, while the two tweens start from the present state; each of the three first
 * ends the move in progress through `moves_`.
 */
#include "interface/widgets/ui_pop_in.h"

#include "engine/ui/ui.h"

namespace gb::ReviviZi {

using ProjectConstants::tweenTimeIn;
using ProjectConstants::tweenTimeOut;

UIPopIn::UIPopIn(std::optional<Slide> way, float hiddenScale, float shownScale)
    : slide(way),
      group_(GetNode().GetOrAdd<ui::Group>()),
      hiddenScale_(hiddenScale),
      shownScale_(shownScale) {
  Set(false);
}

void UIPopIn::Set(bool shown) {
  moves_.Reset();
  group_.Scaled(shown ? shownScale_ : hiddenScale_).SetAlpha(shown ? 1 : 0);
  group_.SetTakesPointer(shown);
  if (slide) {
    Position().set(shown ? slide->shown : slide->hidden);
  }
}

Sequence& UIPopIn::TweenIn() {
  moves_.Reset();
  group_.SetTakesPointer(true);
  Sequence& sequence = NewSequence(moves_)
                           .Join(ui::ScaleTo(this, shownScale_, tweenTimeIn, Ease::OutBack))
                           .Join(ui::FadeTo(group_, 1, tweenTimeIn, Ease::InSine));
  if (slide) {
    sequence.Join(TweenTo(Position(), slide->shown, tweenTimeIn).SetEase(Ease::OutBack));
  }
  return sequence;
}

Sequence& UIPopIn::TweenOut() {
  moves_.Reset();
  // Off from the start of the move, so that a widget on its way out takes no more presses.
  group_.SetTakesPointer(false);
  Sequence& sequence = NewSequence(moves_)
                           .Join(ui::ScaleTo(this, hiddenScale_, tweenTimeOut, Ease::OutQuart))
                           .Join(ui::FadeTo(group_, 0, tweenTimeOut, Ease::InSine));
  if (slide) {
    // With hidden -200, shown 0 and exit 200, it leaves to 200; the next `TweenIn` starts there
    // unless `Set(false)` has put it back to -200.
    const float end = slide->exit.value_or(slide->hidden);
    sequence.Join(TweenTo(Position(), end, tweenTimeOut).SetEase(Ease::OutQuart));
  }
  return sequence;
}

// Call only while `slide` holds a value.
Tweenable<float> UIPopIn::Position() {
  return AxisOf(ui::AnchoredPositionOf(GetBox()), slide->axis);
}

}  // namespace gb::ReviviZi
