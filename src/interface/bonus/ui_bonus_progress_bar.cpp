/*
 * Shows the remaining bonus time as a bar, a text and a ticking clock, fading the whole group in
 * and out. ShowTime activates the node, whose OnEnable subscribes to ProgressionManager's time
 * event; each event then reaches SetTimeLeft. HideTime fades out and only then deactivates the
 * node, which ends the subscription and the clock tweens. Both fades live in fade_, so starting
 * one drops the other.
 */
#include "interface/bonus/ui_bonus_progress_bar.h"

#include "game/progression/progression_manager.h"
#include "interface/bonus/ui_bonus_button.h"
#include "interface/text/duration_text.h"
#include "interface/theme/theme.h"
#include "interface/widgets/extensions.h"

namespace gb::ReviviZi {
namespace {

using Extensions::ParticlePlayWithSetSimulationSpeed;
using Extensions::ParticleStopWithQuickFade;

constexpr float kFadeSeconds = 0.25f;
/// A bar at or below this belongs to a bonus that is over.
constexpr float kSpent = 0.05f;
constexpr float kEndSparksRadius = 26;

}  // namespace

UIBonusProgressBar::UIBonusProgressBar() : group_(&GetBox().With<ui::Group>(0.0f)) {
  const Vec2 size = GetBox().Size();
  progressBarBonus_ = &theme::AddBar(this, "bar", size.x, size.y, theme::kYellow);
  tiledImageTweener_ = &theme::AddStripes(*progressBarBonus_);
  // The sparks hang on the right edge of the fill, so they follow it as the bar shrinks.
  psProgressBarEnd_ = &theme::AddParticles(
      ui::AddBox(progressBarBonus_->Fill(), "end").Size(0).At(ui::kMiddleRight), "psProgressBarEnd",
      theme::Sparkles({0, 0}, 5));
  psProgressBarFloatingSparks_ =
      &theme::AddParticles(this, "psProgressBarFloatingSparks", theme::Sparkles(size, 5));
  textTimeLeft_ = &ui::AddLabel(this, "textTimeLeft", theme::kCaptionText).SingleLine();

  auto& clock = ui::AddBox(this, "clock").Size(92).At(ui::kMiddleLeft, -4, 0);
  imageClockGlow_ = &theme::AddGlow(clock, "imageClockGlow", 200, theme::kSunlight.WithAlpha(0));
  ui::AddImage(clock, "dial", "clock").Stretch();
  imageClockHand_ = &ui::AddImage(clock, "imageClockHand", "clock_hand").Size(92).At(0, 1.5f);
  psClockFloatingSparks_ =
      &theme::AddParticles(clock, "psClockFloatingSparks", theme::Sparkles({110, 90}, 3));
}

void UIBonusProgressBar::ShowTime() {
  GetNode().SetActive(true);
  // A bar left at 0.04 is refilled to 1 for the new bonus, while one at 0.3 keeps its place, so
  // showing it again midway causes no jump.
  if (progressBarBonus_->CurrentValue() <= kSpent) {
    progressBarBonus_->SetCurrentValue(1);
  }
  isProgressStarted_ = true;
  textTimeLeft_->SetText(BonusTimeText(ProgressionManager::Instance().BonusTimeLeft()));
  // Drops a fade-out still under way, whose completion would deactivate the node just shown.
  fade_.Reset();
  NewSequence(fade_).Join(ui::FadeTo(*group_, 1, kFadeSeconds)).OnComplete([this] {
    ParticlePlayWithSetSimulationSpeed(*psClockFloatingSparks_, 1);
    PlayClockTweens();
  });
}

void UIBonusProgressBar::HideTime() {
  ParticleStopWithQuickFade(*psClockFloatingSparks_, 2);
  ParticleStopWithQuickFade(*psProgressBarEnd_, 3.5f);
  fade_.Reset();
  NewSequence(fade_).Join(ui::FadeTo(*group_, 0, kFadeSeconds)).OnComplete([this] {
    // This stops the badge's rattle as well, which UIBonusButton starts under this id.
    KillTweens(UIBonusButton::kBumpId);
    isProgressStarted_ = false;
    GetNode().SetActive(false);
  });
}

void UIBonusProgressBar::SetTimeLeft(TimeSpan time, float progress) {
  // Before ShowTime the bar stays put; the text, stripes and end sparks are updated all the same.
  if (isProgressStarted_) {
    TweenTo(progressBarBonus_->Value(), progress, 1).SetEase(Ease::Linear);
  }
  // Restarting on each call would set the growing radius back to 0.
  if (!psProgressBarEnd_->IsPlaying()) {
    PlayEndSparks();
  }
  tiledImageTweener_->Follow(progress);
  textTimeLeft_->SetText(BonusTimeText(time));
}

void UIBonusProgressBar::PlayParticle() {
  ParticlePlayWithSetSimulationSpeed(*psProgressBarFloatingSparks_, 1);
}

void UIBonusProgressBar::StopParticle() {
  ParticleStopWithQuickFade(*psProgressBarFloatingSparks_, 2);
}

void UIBonusProgressBar::OnEnable() {
  ProgressionManager::OnBonusTimeChange.Subscribe(
      whileEnabled_, [this](TimeSpan time, float progress) { SetTimeLeft(time, progress); });
}

void UIBonusProgressBar::OnDisable() {
  whileEnabled_.Reset();
  clock_.Reset();
}

void UIBonusProgressBar::PlayClockTweens() {
  clock_.Reset();
  imageClockHand_->Turned(0);
  imageClockGlow_->SetAlpha(0);
  const Tweenable<Vec3> hand = LocalEulerOf(imageClockHand_->GetNode());
  // Each loop adds another -30 degrees to the last, so twelve steps of 0.3 + 0.2 + 0.15 = 0.65 s
  // make a full turn in 7.8 s.
  NewSequence(clock_)
      .Append(TweenTo(hand, {0, 0, -30}, 0.3f).SetEase(Ease::Linear))
      .Append(TweenPunch(hand, {0, 0, 5}, 0.2f))
      .AppendInterval(0.15f)
      .SetLoops(kLoopForever, LoopType::Incremental);
  // The glow loops apart from the hand, 1.2 s a time, and not incrementally, since its alpha must
  // come back to 0.
  NewSequence(clock_)
      .Append(ui::FadeTo(*imageClockGlow_, 1, 0.5f, Ease::InSine))
      .Append(ui::FadeTo(*imageClockGlow_, 0, 0.7f, Ease::InSine))
      .SetLoops(kLoopForever);
}

void UIBonusProgressBar::PlayEndSparks() {
  ParticlePlayWithSetSimulationSpeed(*psProgressBarEnd_, 1.5f);
  TweenValue(this, 0.0f, kEndSparksRadius, 3, [this](float radius) {
    psProgressBarEnd_->Settings().startRadius = {0, radius};
  }).SetEase(Ease::Linear);
}

}  // namespace gb::ReviviZi
