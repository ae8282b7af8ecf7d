/*
 * Runs a button's highlight and badge through entrance, endless loop and fade-out. Activate sets
 * the starting look and begins the entrance sequences, whose completion starts the loops;
 * Deactivate kills them by their shared id and fades out what is left. The flag isOn_ and the
 * fade-out's id together decide whether a new Activate is accepted.
 */
#include "interface/widgets/ui_button_notification.h"

#include "engine/ui/ui.h"
#include "game/project_constants.h"
#include "game/remote/remote_parameters.h"

namespace gb::ReviviZi {
namespace {

constexpr Color kDisabled1 = Color::Hex(0xC7C7C7);
constexpr Color kDisabled2 = Color::Hex(0x636363);
constexpr float kEntranceSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.15f;
constexpr float kThrobSeconds = 0.6f;
constexpr float kSmallThrob = 0.9f;
constexpr float kLargeThrob = 1.1f;

}  // namespace

// The pulse colours are copied from the gradient here, before Deactivate can turn it grey.
UIButtonNotification::UIButtonNotification(ui::Gradient& gradientEffect, Indicator indicator)
    : gradientEffect_(gradientEffect),
      indicator_(indicator),
      effectId_(TweenId("ButtonNotification", *this)),
      fadeOutId_(TweenId("KillEffect", *this)),
      colorGradientLinear1_(gradientEffect.color1),
      colorGradientLinear2_(gradientEffect.color2) {
  gradientEffect_.GetNode().SetActive(false);
  if (indicator_.container) {
    indicator_.container->Hide();
  }
}

void UIButtonNotification::Activate(bool changeBackground, bool useIndicator, bool tweenBackground,
                                    bool tweenIndicator, bool withoutAlpha) {
  // The fade-out still drives intensity and the badge for 0.15 seconds, so a new entrance during
  // it would compete for the same values.
  if (isOn_ || IsTweening(fadeOutId_)) {
    return;
  }
  SetGradientColor();
  if (changeBackground) {
    gradientEffect_.SetColors(colorGradientLinear1_, colorGradientLinear2_);
    gradientEffect_.intensity = tweenBackground ? 0 : 1;
    gradientEffect_.GetNode().SetActive(true);
  }
  // Skips the entrance and goes straight to the loop, whatever tweenBackground says.
  if (withoutAlpha) {
    gradientEffect_.intensity = 1;
    EffectBackgroundLoop();
  } else if (changeBackground && tweenBackground) {
    NewEffect()
        .Append(
            TweenTo(ui::IntensityOf(gradientEffect_), 1, kEntranceSeconds).SetEase(Ease::Linear))
        .OnComplete([this] { EffectBackgroundLoop(); });
  }
  if (useIndicator && indicator_.container) {
    ShowIndicator(tweenIndicator);
  }
}

void UIButtonNotification::Deactivate() {
  // The exchange lets only the first call after an activation start a fade; the grey is set on
  // every call.
  if (std::exchange(isOn_, false)) {
    KillTweens(effectId_);
    KillEffect();
  }
  gradientEffect_.SetColors(kDisabled1, kDisabled2);
}

void UIButtonNotification::SetGradientColor() {
  // The flag is set on the first activation even if the remote option is off, so the option must
  // be chosen before that.
  if (std::exchange(gradientColorsIsSet_, true) || !useGradientColorFromRemoteParameter) {
    return;
  }
  const bool green = RemoteParameters::GetParameter("claimButtonColorPreset", 1, Ranges::kAny) == 1;
  colorGradientLinear1_ = Color::Hex(green ? 0x00D91A : 0xFFE000);
  colorGradientLinear2_ = Color::Hex(green ? 0x009433 : 0xFF6C00);
}

void UIButtonNotification::ShowIndicator(bool tween) {
  ui::Group& container = indicator_.container->Show();
  container.Scaled(tween ? ProjectConstants::scaleButtonInitial.x : 1).SetAlpha(tween ? 0 : 1);
  // Starts at the small end of the throb, where the loop begins and ends, so there is no jump.
  // loopTarget must be set whenever the container is.
  indicator_.loopTarget->SetLocalScale(tween ? kSmallThrob : 1);
  if (tween) {
    NewEffect()
        .Join(ui::FadeTo(container, 1, kEntranceSeconds, Ease::InSine))
        .Join(ui::ScaleTo(container, 1, kEntranceSeconds, Ease::OutBack))
        .OnComplete([this] { EffectIndicatorLoop(); });
  }
}

void UIButtonNotification::EffectBackgroundLoop() {
  const auto blend = [](Tweenable<Color> color, Color end) -> Tween& {
    return TweenTo(std::move(color), end, 1).SetEase(Ease::Linear);
  };
  // The first colour swaps over 0 to 1 s and returns over 1 to 2 s, and the second does the same
  // half a second later. After 2.5 s both are back where they began, so the repeat has no seam.
  NewEffect()
      .Insert(0, blend(ui::Color1Of(gradientEffect_), colorGradientLinear2_))
      .Insert(0.5f, blend(ui::Color2Of(gradientEffect_), colorGradientLinear1_))
      .Insert(1, blend(ui::Color1Of(gradientEffect_), colorGradientLinear1_))
      .Insert(1.5f, blend(ui::Color2Of(gradientEffect_), colorGradientLinear2_))
      .SetLoops(kLoopForever);
}

void UIButtonNotification::EffectIndicatorLoop() {
  NewEffect()
      .Append(ui::ScaleTo(*indicator_.loopTarget, kLargeThrob, kThrobSeconds, Ease::OutSine))
      .Append(ui::ScaleTo(*indicator_.loopTarget, kSmallThrob, kThrobSeconds, Ease::InSine))
      .SetLoops(kLoopForever);
}

void UIButtonNotification::KillEffect() {
  Sequence& fadeOut = NewSequence(this);
  fadeOut.Join(TweenTo(ui::IntensityOf(gradientEffect_), 0, kFadeOutSeconds).SetEase(Ease::Linear))
      .SetId(fadeOutId_);
  if (indicator_.container) {
    fadeOut.Join(ui::FadeTo(*indicator_.container, 0, kFadeOutSeconds, Ease::InSine))
        .Join(ui::ScaleTo(*indicator_.container, ProjectConstants::scaleButtonInitial.x,
                          kFadeOutSeconds, Ease::InSine));
  }
}

Sequence& UIButtonNotification::NewEffect() {
  // Each looping or entrance sequence is made here, so starting one is what marks the effect as
  // on.
  isOn_ = true;
  Sequence& sequence = NewSequence(this);
  sequence.SetId(effectId_);
  return sequence;
}

}  // namespace gb::ReviviZi
