/*
 * Turns one growing position into the heights of all symbols on a reel. TryToPopulateTrackReel
 * must come first, since the slot count is the divisor in every calculation of the ring. SpinReel
 * then starts a delayed tween that feeds TurnTo on each update, and TurnTo places the slots and
 * counts the ticks. The tween's start and end callbacks swap the images, switch the ticks on and
 * off and raise the events.
 */
#include "screens/slot_machine/ui_slot_machine_track_controller.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/random.h"
#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "interface/theme/style.h"
#include "interface/theme/theme.h"
#include "screens/slot_machine/reel_symbols.h"

namespace gb::ReviviZi {
namespace {

// Shrinks the symbol boxes but not their spacing: 236 * 0.92 is about 217, which leaves a gap of
// some 19 units between neighbours.
constexpr float kSymbolScale = 0.92f;
constexpr float kSlotPitch = 236;

// Far less than the pitch of 236, so a neighbour of the target on the centre line does not pass
// for the target.
constexpr float kOnTargetDistance = 20;
constexpr int kWholeTurns = 2;
constexpr int kSlotsPerTick = 2;

constexpr float kSpinElapsedPercentToSpriteChange = 0.48f;
constexpr float kSpriteFadeOutDelay = 0.1f;
constexpr float kSpriteFadeSeconds = 0.1f;

/// Gathers speed, runs a little past the end and settles back.
float CustomEase(float t) {
  // The power holds the early part back and keeps both ends: 0 stays 0, 1 stays 1, and 0.5 becomes
  // about 0.39.
  return Evaluate(Ease::OutBack, std::pow(t, 1.35f), {.overshoot = 0.55f});
}

/// In slots. The slot just below the centre line is reached one short of the whole turns.
int SpinDistance(int from, int to, int count) {
  // Adding the count keeps the remainder from going negative. On a ring of 8, from 6 to 1 is 3
  // ahead, so 16 + 3 = 19 slots. From 6 to 5 would be 7 ahead, and takes 16 - 1 = 15 instead of
  // 23. From a slot to itself is 16.
  const int ahead = (to - from + count) % count;
  return kWholeTurns * count + (ahead == count - 1 ? -1 : ahead);
}

}  // namespace

UISlotMachineTrackController::UISlotMachineTrackController(Settings settings)
    : settings_(settings), parentSlots_(ui::AddBox(this, "parentSlots").Masked()) {}

void UISlotMachineTrackController::TryToPopulateTrackReel(
    const Slots::SlotMachineManager::ReelStrip& trackReelContent, bool showSlotIds) {
  // The exchange leaves the member empty, so the loop below fills it from index 0 in the order of
  // the strip.
  for (const UISlotMachineTrackSlot& slot : std::exchange(trackSlots_, {})) {
    slot.rtSlot->Hide().GetNode().Destroy();
  }
  for (const auto& [symbol, index] : trackReelContent) {
    const std::string sprite = SymbolSpriteName(symbol);
    auto& box = ui::AddBox(parentSlots_, "Container - Slot - " + std::string(ToString(symbol)));
    box.Size(kSlotPitch).Scaled(kSymbolScale);
    // The two images share one box, and their alphas decide which of them is seen. The spinning
    // one has the same sprite name with "Spin" added.
    trackSlots_.push_back({symbol, &box, &ui::AddImage(box, "imageSlotContent", sprite),
                           &ui::AddImage(box, "imageSlotContentSpin", sprite + "Spin")});
    if (showSlotIds) {
      ui::AddLabel(box, "textSlotId", theme::kHeadingText, std::to_string(index))
          .Size(80)
          .Dock(ui::kTopLeft);
    }
  }
  SetAlphas(&UISlotMachineTrackSlot::imageSlotContentSpin, 0);
  // Must be off before TurnTo below, which may see the jump to the new position as a passing slot
  // and try to tick.
  allowAudioCenterTick_ = false;
  slotDownOffset_ = Random::Range(1, SlotCount());
  TurnTo(static_cast<float>(slotDownOffset_));
}

void UISlotMachineTrackController::SpinReel(int spinToSlotId) {
  if (IsSpinning()) {
    return;
  }
  // The position keeps growing over the spins, so it is brought back to an index: 19 on a ring of
  // 8 is slot 3.
  const int centered = RoundToInt(position_) % SlotCount();
  // An id outside the ring ends on the first or last slot. CheckResult later uses the value as an
  // index without a check of its own.
  spinTo_ = std::clamp(spinToSlotId, 0, SlotCount() - 1);
  const auto distance = static_cast<float>(SpinDistance(centered, spinTo_, SlotCount()));

  Tween& move = TweenValue(this, position_, position_ + distance, settings_.spinDuration,
                           [this](float position) { TurnTo(position); });
  // Without variesEase the random number is not drawn at all, and each spin uses the custom curve.
  if (!settings_.variesEase || Random::Range(0, 2) == 0) {
    move.SetEase(CustomEase);
  } else {
    move.SetEase(Ease::OutBack, {.overshoot = 0.8f});
  }
  move_ = move.SetDelay(settings_.spinDelay).OnStart([this] { SpinStarted(); }).OnComplete([this] {
    SpinCompleted();
  });
}

// Goes by the heights as they are now, not by the target, so it also answers in the middle of a
// spin. The ring must not be empty.
SlotContentType UISlotMachineTrackController::CenteredSymbol() const {
  const auto distance = [](const auto& slot) {
    return std::abs(slot.rtSlot->AnchoredPosition().y);
  };
  return std::ranges::min(trackSlots_, {}, distance).contentType;
}

bool UISlotMachineTrackController::CheckResult() const {
  return std::abs(trackSlots_[spinTo_].rtSlot->AnchoredPosition().y) <= kOnTargetDistance;
}

void UISlotMachineTrackController::SpinStarted() {
  allowAudioCenterTick_ = true;
  // Starting from zero puts the first tick of each spin on the second slot that passes.
  audioCenterTrickPlayTries_ = 0;
  SetAlphas(&UISlotMachineTrackSlot::imageSlotContent, 0);
  SetAlphas(&UISlotMachineTrackSlot::imageSlotContentSpin, 1);
  DeactivateSlotsSpin();
  onSpinStarted.Raise();
}

void UISlotMachineTrackController::SpinCompleted() {
  allowAudioCenterTick_ = false;
  GameAudio::Play(settings_.stopSound);
  onSpinCompleted.Raise();
}

void UISlotMachineTrackController::TurnTo(float position) {
  // Compares whole slots, so an update from 4.9 to 6.2 counts as one pass, not two. Moving
  // backwards, as when the reel settles, does not count.
  if (std::floor(position) > std::floor(position_)) {
    TryToPlayCenterTickSound();
  }
  position_ = position;
  const auto count = static_cast<float>(SlotCount());
  // Half of the ring lies below the centre line.
  const float placesBelow = count / 2;
  for (int i = 0; i < SlotCount(); ++i) {
    // The modulo wraps a slot that leaves at the bottom round to the top. With 8 slots at position
    // 3, slot 3 gives 4 - 4 = 0 and is centred, slot 4 stands one pitch above, slot 2 one below,
    // and slot 7 gives 0 - 4, the lowest place.
    const float fromBottom = glm::mod(static_cast<float>(i) - position + placesBelow, count);
    trackSlots_[i].rtSlot->SetAnchoredY((fromBottom - placesBelow) * kSlotPitch);
  }
}

void UISlotMachineTrackController::TryToPlayCenterTickSound() {
  if (allowAudioCenterTick_ && ++audioCenterTrickPlayTries_ % kSlotsPerTick == 0) {
    GameAudio::Play(SoundClips::SlotMachineSingleTick);
  }
}

/// Brings the sharp symbols back as the reel slows down.
void UISlotMachineTrackController::DeactivateSlotsSpin() {
  const auto fade = [this](ui::Image* UISlotMachineTrackSlot::*image, float to) -> Tween& {
    // Starting from 1 - to serves both directions, as long as the target is 0 or 1.
    return TweenValue(this, 1 - to, to, kSpriteFadeSeconds,
                      [this, image](float alpha) { SetAlphas(image, alpha); })
        .SetEase(Ease::InSine);
  };
  // The sharp image is fully in before the spinning one goes, so no moment is left without a
  // symbol. For a spin of 3 seconds the wait is 3 * 0.48 + 0.1 = 1.54 seconds, and both fades are
  // over at 1.74.
  NewSequence(this)
      .AppendInterval(settings_.spinDuration * kSpinElapsedPercentToSpriteChange +
                      kSpriteFadeOutDelay)
      .Append(fade(&UISlotMachineTrackSlot::imageSlotContent, 1))
      .Append(fade(&UISlotMachineTrackSlot::imageSlotContentSpin, 0));
}

void UISlotMachineTrackController::SetAlphas(ui::Image* UISlotMachineTrackSlot::*image,
                                             float alpha) {
  for (const UISlotMachineTrackSlot& slot : trackSlots_) {
    (slot.*image)->SetAlpha(alpha);
  }
}

}  // namespace gb::ReviviZi
