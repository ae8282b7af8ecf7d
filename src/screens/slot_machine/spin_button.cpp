/*
 * Builds the push button and turns a long press into auto-hold. The socket and the stem stand
 * still while the face, which carries the cap and its words, moves with the press. UIButtonScale
 * does the timing and calls back when a hold starts or ends; the button then raises onAutoHold and
 * swaps its two labels. How deep a press goes is set from outside through SetDeepPress.
 */
#include "screens/slot_machine/spin_button.h"

#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"

namespace gb {
namespace {

constexpr float kDeepPress = -54;
constexpr float kShallowPress = -20;
/// Shorter than a spin, so that auto-spin is on before the first reward.
constexpr float kTimeToHold = 0.7f;
constexpr float kLabelFadeSeconds = 0.05f;

}  // namespace

SpinButton::SpinButton() : control_(GetNode().Add<ui::Button>()) {
  ui::AddImage(this, "socket", "spin_socket").At(0, -34);
  ui::AddImage(this, "stem", "spin_stem").At(0, -32);
  auto& face = ui::AddBox(this, "face");
  auto& cap = ui::AddImage(face, "cap", "spin_cap").At(0, 26);

  // Both wordings lie on the same cap, each in a group of its own, so that a swap is just a change
  // of two alphas.
  imageButtonSpinTextSpin_ = &ui::AddGroup(cap, "imageButtonSpinTextSpin");
  ui::AddLabel(imageButtonSpinTextSpin_, "textSpin", theme::Lettering(96))
      .Term(ScriptTerms::Labels::Spin)
      .SingleLine()
      .Inset(56, 0, 56, 98);
  // Apart enough for the deep strokes of Arabic letters, which reach below the word's box.
  ui::AddLabel(imageButtonSpinTextSpin_, "textHold", theme::Lettering(36, theme::kSunlight))
      .Term(ScriptTerms::Labels::HoldForAuto)
      .SingleLine()
      .Inset(56, 150, 56, 4);
  imageButtonSpinTextStop_ = &ui::AddGroup(cap, "imageButtonSpinTextStop");
  ui::AddLabel(imageButtonSpinTextStop_, "textStop", theme::Lettering(108))
      .Term(ScriptTerms::Labels::Stop)
      .SingleLine()
      .Inset(56, 10, 56, 20);

  auto& press = GetNode().Add<ReviviZi::UIButtonScale>(face.GetNode());
  press.tweenType = ReviviZi::UIButtonScale::TweenType::Position;
  press.duration = 0.12f;
  // The owner plays its own click when the button is pressed, so the default one is off.
  press.playDefaultButtonSfx = false;
  press.allowHoldAndStay = true;
  press.timeToHoldAction = kTimeToHold;
  press.actionOnHoldStart = [this] { ActivateAutoHold(); };
  press.actionOnHoldEnd = [this] { DeactivateAutoHold(); };
  buttonScaleSpin_ = &press;
}

// With afterThisPress the press under way keeps its depth and the new one counts from the next.
void SpinButton::SetDeepPress(bool deep, bool afterThisPress) {
  Press().SetPressedPosY(deep ? kDeepPress : kShallowPress, 0, afterThisPress);
}

// A swap cut short by leaving the screen could have left both labels half faded, so the start
// state is set afresh.
void SpinButton::OnEnable() {
  KillTweensOf(this);
  imageButtonSpinTextSpin_->SetAlpha(1);
  imageButtonSpinTextStop_->SetAlpha(0);
}

void SpinButton::ActivateAutoHold() {
  onAutoHold.Raise(true);
  GameAudio::Play(SoundClips::SlotMachineAutoSpinEnabled);
  SwapLabels(*imageButtonSpinTextSpin_, *imageButtonSpinTextStop_);
}

void SpinButton::DeactivateAutoHold() {
  onAutoHold.Raise(false);
  SwapLabels(*imageButtonSpinTextStop_, *imageButtonSpinTextSpin_);
}

void SpinButton::SwapLabels(ui::Group& leaving, ui::Group& coming) {
  // Without this, a quick on and off would leave two sequences pulling at the same alphas.
  KillTweensOf(this);
  NewSequence(this)
      .Append(ui::FadeTo(leaving, 0, kLabelFadeSeconds, Ease::InSine))
      .Append(ui::FadeTo(coming, 1, kLabelFadeSeconds, Ease::InSine));
}

}  // namespace gb
