/*
 * Fades a screen's canvas group and backdrop gradient together between 0 and 1 while the backdrop
 * turns. The base animator asks for the start values first, then plays the sequence filled here.
 */
#include "interface/navigation/screen_fade.h"

#include "game/project_constants.h"

namespace gb {

using ProjectConstants::tweenTimeIn;
using ProjectConstants::tweenTimeOut;

ScreenFade::ScreenFade(theme::Backdrop backdrop)
    : backdrop_(backdrop), canvasGroupScreen_(GetNode().GetOrAdd<ui::Group>()) {}

void ScreenFade::PrepareScreen(bool ignoreAnimations) {
  constexpr float kFirstAngle = 12;
  constexpr float kTurnSeconds = 20;
  // No tween follows when animations are skipped, so the end values are set here.
  backdrop_.gradient.intensity = ignoreAnimations ? 1 : 0;
  canvasGroupScreen_.SetAlpha(ignoreAnimations ? 1 : 0);
  backdrop_.tweener.ActivateTweenOnlyAngle(kFirstAngle, kTurnSeconds);
}

void ScreenFade::TweenIn(Sequence& sequence) {
  sequence.Join(TweenTo(ui::IntensityOf(backdrop_.gradient), 1, 0.15f).SetEase(Ease::InSine))
      .Join(ui::FadeTo(canvasGroupScreen_, 1, tweenTimeIn, Ease::InSine));
}

void ScreenFade::TweenOut(Sequence& sequence) {
  // Nothing is prepared before an exit, so it fades from the current values, even halfway through
  // an entrance.
  sequence.Join(TweenTo(ui::IntensityOf(backdrop_.gradient), 0, tweenTimeOut).SetEase(Ease::InSine))
      .Join(ui::FadeTo(canvasGroupScreen_, 0, tweenTimeOut, Ease::InSine));
}

}  // namespace gb
