/*
 * Builds the badge that shows the gold bonus multiplier, and moves it in, out and in a repeating
 * rattle. TweenInButton refreshes the text on each entrance. The rattle runs under the shared id
 * kBumpId until TweenOutButton, OnDisable or another user of that id kills it, and the kill itself
 * puts the badge straight. The sparks are switched apart from these moves, by PlayParticle and
 * StopParticle.
 */
#include "interface/bonus/ui_bonus_button.h"

#include <fmt/format.h>

#include "game/progression/progression_manager.h"
#include "interface/theme/theme.h"
#include "interface/widgets/extensions.h"
#include "interface/widgets/ui_pop_in.h"

namespace gb::ReviviZi {

UIBonusButton::UIBonusButton() : popIn_(&GetBox().With<UIPopIn>()) {
  GetBox().With<ui::Button>();
  psFloatingSparks_ =
      &theme::AddParticles(this, "psFloatingSparks", theme::Sparkles({170, 130}, 4));
  psShiningSparks_ =
      &theme::AddParticles(this, "psShiningSparks", theme::Sparkles({150, 150}, 2, kWhite));
  // Face and label are children of this image, so scaling or turning it in BumpUpButton carries
  // them along, while the sparks stay still.
  bonusTweens_ = &ui::AddImage(this, "bonusTweens", "burst").Tint(theme::kInk).Stretch();
  ui::AddImage(bonusTweens_, "face", "burst")
      .Shaded(theme::kOrange.top, theme::kRed.bottom)
      .Inset(8);
  textBonus_ = &ui::AddLabel(bonusTweens_, "textBonus", theme::kBodyText).SingleLine().Inset(16);
}

void UIBonusButton::TweenInButton() {
  SetBenus();
  popIn_->TweenIn();
}

void UIBonusButton::TweenOutButton() {
  KillTweens(kBumpId);
  popIn_->TweenOut();
}

void UIBonusButton::BumpUpButton() {
  constexpr float kPauseSeconds = 10;
  if (IsTweening(kBumpId)) {
    return;
  }
  Node& badge = bonusTweens_->GetNode();
  const Shake rattle{.strength = {0, 0, 30}, .vibrato = 10, .randomness = 20};
  // Punch and shake share the first second and the pause adds 10, so the badge rattles once every
  // 11 seconds. The loop has no end of its own, so OnKill is where scale and rotation are
  // restored.
  NewSequence(this)
      .Join(TweenPunch(ScaleOf(badge), {0.2f, 0.2f, 0}, 1, 10, 3).SetEase(Ease::OutSine))
      .Join(TweenShake(LocalEulerOf(badge), rattle, 1).SetEase(Ease::OutSine))
      .AppendInterval(kPauseSeconds)
      .SetLoops(kLoopForever)
      .SetId(kBumpId)
      .OnKill([this] { bonusTweens_->Scaled(1).Turned(0); });
}

// They play again whenever the gold counter comes back.
void UIBonusButton::PlayParticle() {
  for (ParticleSystem* sparks : {psFloatingSparks_, psShiningSparks_}) {
    sparks->Settings().playOnEnable = true;
    Extensions::ParticlePlayWithSetSimulationSpeed(*sparks, 1);
  }
}

void UIBonusButton::StopParticle() {
  for (ParticleSystem* sparks : {psFloatingSparks_, psShiningSparks_}) {
    // Left on, the sparks would restart when the node is next enabled.
    sparks->Settings().playOnEnable = false;
    Extensions::ParticleStopWithQuickFade(*sparks, 2);
  }
}

Event<>& UIBonusButton::Clicked() const {
  return GetNode().Get<ui::Button>()->Clicked;
}

void UIBonusButton::OnDisable() {
  KillTweens(kBumpId);
}

void UIBonusButton::SetBenus() {
  textBonus_->SetText(fmt::format("x{}", ProgressionManager::DefGoldBonusMultiplier()));
}

}  // namespace gb::ReviviZi
