/*
 * Runs endless tweens on a gradient's angle and, in one of the two modes, on its colours as well.
 * They all carry one id, by which `OnDisable` stops them.
 */
#include "interface/widgets/ui_gradient_tweener.h"

#include "engine/ui/ui.h"

namespace gb::ReviviZi {
namespace {

constexpr const char* kId = "gradient";
constexpr float kEndAngle = 320;

}  // namespace

void UIGradientTweener::ActivateTween() {
  Turn(tweenSpeedAngle, Ease::InOutSine);
  const auto blend = [this](Tweenable<Color> color, Color end) {
    TweenTo(std::move(color), end, tweenSpeedGradient)
        .SetEase(Ease::InOutSine)
        .SetLoops(kLoopForever, LoopType::Yoyo)
        .SetId(kId);
  };
  // The end colours are passed as fixed values, so neither colour chases the other as it moves.
  blend(ui::Color1Of(gradient_), gradient_.color2);
  blend(ui::Color2Of(gradient_), gradient_.color1);
}

void UIGradientTweener::ActivateTweenOnlyAngle(float angleInitial, float duration) {
  angleInitial_ = angleInitial;
  Turn(duration, Ease::Linear);
}

void UIGradientTweener::OnDisable() {
  KillTweens(kId);
}

void UIGradientTweener::Turn(float seconds, Ease ease) {
  // From the initial 12, the first pass covers 308 to reach 320, and the incremental loop goes on
  // from there instead of jumping back.
  gradient_.angle = angleInitial_;
  TweenTo(ui::AngleOf(gradient_), kEndAngle, seconds)
      .SetEase(ease)
      .SetLoops(kLoopForever, LoopType::Incremental)
      .SetId(kId);
}

}  // namespace gb::ReviviZi
