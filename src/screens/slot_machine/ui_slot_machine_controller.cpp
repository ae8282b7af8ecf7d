/*
 * Builds the slot machine and runs its spins. A press leads through OnSpinPressed and TryToSpin to
 * Spin, which fetches the results and, after an optional wait, starts the reels. The last reel's
 * completion calls SpinFinished, which shows the reward. HandleRewardFinished closes the round,
 * and while the button is auto-held it calls TryToSpin again, which makes the loop. An unlocked
 * item breaks that loop through pauseAutoSpin_ until AfterItemUnlock.
 */
#include "screens/slot_machine/ui_slot_machine_controller.h"

#include <algorithm>

#include "game/audio/game_audio.h"
#include "game/audio/sound_clips.h"
#include "game/catalogue/game_extensions.h"
#include "interface/navigation/panels_manager.h"
#include "screens/slot_machine/chasing_lights.h"
#include "screens/slot_machine/energy_display.h"
#include "screens/slot_machine/spin_button.h"
#include "screens/slot_machine/spin_log.h"
#include "screens/slot_machine/ui_slot_machine_reward_controller.h"
#include "screens/slot_machine/ui_slot_machine_track_controller.h"

namespace gb {
namespace {

using Slots::SlotMachineManager;
using Reel = ReviviZi::UISlotMachineTrackController;

/// Long enough to read the reward.
constexpr float kAutoSpinDelayNextSpin = 0.7f;
constexpr float kStopSoundDelay = 0.15f;

/// The last reel has to stop last: its stop ends the spin.
constexpr Reel::Settings kReels[] = {
    {.spinDelay = 0, .spinDuration = 1.25f, .stopSound = SoundClips::SlotMachineReel1Stop},
    {.spinDelay = 0.1f, .spinDuration = 1.5f, .stopSound = SoundClips::SlotMachineReel2Stop},
    {.spinDelay = 0.2f,
     .spinDuration = 1.75f,
     .stopSound = SoundClips::SlotMachineReel3Stop,
     .variesEase = true},
};

}  // namespace

UISlotMachineController::UISlotMachineController() {
  GetBox().Size(1160, 1740);
  auto& marquee = ui::AddImage(this, "marquee", "slot_marquee").Dock(ui::kBottom, 0, 1290);
  BuildConsole();
  // The won coins burst out within a world unit of the upper row, and fly up, away from the reward
  // line over the lower row.
  Node& rewardSource =
      ui::AddBox(BuildReels(), "tCurrencyAnimationSource").Size(0).At(0, 150).GetNode();
  slotMachineRewardController_ = &ui::AddBox(this, "slotMachineRewardController")
                                      .Size(256)
                                      .At(ui::kBottom, 0, marquee.GetBox().OffsetMin().y + 240)
                                      .With<UISlotMachineRewardController>(rewardSource);
}

void UISlotMachineController::BuildConsole() {
  auto& console = ui::AddImage(this, "console", "slot_console").Size(1060, 720).Dock(ui::kBottom);
  energyDisplay_ = &ui::AddBox(console, "energyDisplay")
                        .Size(900, 200)
                        .At(ui::kBottom, 0, 460)
                        .With<EnergyDisplay>();
  energyDisplay_->onRefillAsked.Subscribe(this, &UISlotMachineController::OfferMoreSpins);
  buttonSpin_ =
      &ui::AddBox(console, "buttonSpin").Size(660, 280).At(ui::kBottom, 0, 230).With<SpinButton>();
  buttonSpin_->Control().Pressed.Subscribe(this, &UISlotMachineController::OnSpinPressed);
  buttonSpin_->onAutoHold.Subscribe(this, [this](bool on) {
    if (useDebug) {
      SpinLog::AutoHold(on);
    }
  });
}

ui::Box& UISlotMachineController::BuildReels() {
  constexpr float kReelPitch = 324;
  auto& cabinet =
      ui::AddImage(this, "cabinet", "slot_cabinet").Size(1150, 780).Dock(ui::kBottom, 0, 590);
  lights_ = &ui::AddBox(cabinet, "lights").Inset(40, 41, 40, 53).With<ChasingLights>(11, 7);
  auto& window = ui::AddBox(cabinet, "window").Inset(88, 88, 88, 100);

  for (size_t i = 0; i < slotMachineTracks_.size(); ++i) {
    auto& drum = ui::AddImage(window, "track" + std::to_string(i), "slot_reel");
    // The three drums stand at -324, 0 and 324, and are 314 wide, which leaves a gap of 10.
    drum.Size(kReelPitch - 10, 0).At((static_cast<float>(i) - 1) * kReelPitch, 0).StretchY();
    slotMachineTracks_[i] = &drum.With<Reel>(kReels[i]);
    if (i > 0) {
      Reel* previous = slotMachineTracks_[i - 1];
      // As a reel starts, it cuts off the tick sound of the one to its left.
      slotMachineTracks_[i]->onSpinStarted.Subscribe(previous, &Reel::CutoffCenterTickSfx);
    }
  }
  slotMachineTracks_.back()->onSpinCompleted.Subscribe(this,
                                                       &UISlotMachineController::SpinFinished);

  const Color shade = theme::kInk.WithAlpha(0.7f);
  const Color clear = theme::kInk.WithAlpha(0);
  ui::AddFill(window, "shadeTop").Shaded(shade, clear).Size(0, 160).Dock(ui::kTop).StretchX();
  ui::AddFill(window, "shadeBottom").Shaded(clear, shade).Size(0, 160).Dock(ui::kBottom).StretchX();
  ui::AddImage(window, "payline", "slot_payline").Size(0, 262).StretchX(-44);
  return window;
}

bool UISlotMachineController::IsSlotMachineSpinning() const {
  // The reels stand still during the wait before an auto-spin. Without the first test, a press in
  // that time could pay for a second spin.
  return (spinStart_ && spinStart_->IsRunning()) ||
         std::ranges::any_of(slotMachineTracks_, &Reel::IsSpinning);
}

// The pause must be lifted first, or TryToSpin would return at once for a held button.
void UISlotMachineController::AfterItemUnlock() {
  pauseAutoSpin_ = false;
  HandleRewardFinished();
}

void UISlotMachineController::OnEnable() {
  buttonSpin_->SetDeepPress(SlotMachineManager::Energy() > 0);
  // Disabling kills the tweens of a spin under way, so the lights may still be racing from the
  // last visit.
  lights_->SetRacing(false);
  PrepareSlots();
}

void UISlotMachineController::PrepareSlots() {
  std::vector<int> symbols = SlotMachineManager::GetSlotContent();
  GameExtensions::Shuffle(symbols);
  trackReelContent_.clear();
  for (const int symbol : symbols) {
    // The second value is the slot's index, taken from the size before the entry is added: symbols
    // 4, 2, 7 become (4, 0), (2, 1), (7, 2). That is why the strip is cleared first.
    trackReelContent_.emplace_back(SlotContentType{symbol}, trackReelContent_.size());
  }
  for (Reel* reel : slotMachineTracks_) {
    reel->TryToPopulateTrackReel(trackReelContent_, useDebug);
  }
}

void UISlotMachineController::OnSpinPressed() {
  // The screen may be on its way out, and would take the spin with it.
  if (PanelsManager::Instance().IsTweening()) {
    buttonSpin_->Press().allowHoldActions = false;
    return;
  }
  GameAudio::Play(SoundClips::SlotMachineButtonClickHard);
  if (SlotMachineManager::Energy() <= 0) {
    buttonSpin_->Press().allowHoldActions = false;
    buttonSpin_->SetDeepPress(false);
    PanelsManager::Instance().ShowPopup(PopupId::MoreSpins);
  } else if (!buttonSpin_->Press().IsAutoHeld()) {
    buttonSpin_->Press().allowHold = true;
    TryToSpin();
  }
}

void UISlotMachineController::TryToSpin() {
  if (IsSlotMachineSpinning()) {
    // A press made during a spin must not turn into auto-spin.
    buttonSpin_->Press().allowHoldActions = false;
    return;
  }
  // The pause stops auto-spin alone; a press by hand still spins while it is set.
  if (buttonSpin_->Press().IsAutoHeld() && pauseAutoSpin_) {
    return;
  }
  if (SlotMachineManager::Energy() > 0) {
    Spin();
  } else {
    OfferMoreSpins();
  }
}

void UISlotMachineController::Spin() {
  // The strip goes along so that the results fit what the reels show. The energy is read again
  // right after, because the spin has been paid by then.
  const std::vector<int> results = SlotMachineManager::Instance().Spin(trackReelContent_);
  energyDisplay_->RefreshEnergy(true, false);
  slotMachineRewardController_->SetReward();
  slotMachineRewardController_->HideHighlightedReward();
  buttonSpin_->Press().allowHoldActions = true;
  // The press that started this spin finishes at its own depth. Later ones stay shallow until
  // SpinFinished allows the deep press again.
  buttonSpin_->SetDeepPress(false, /*afterThisPress=*/true);

  if (useDebug) {
    SpinLog::SpinStart();
  }
  const float delay = buttonSpin_->Press().IsAutoHeld() ? kAutoSpinDelayNextSpin : 0;
  // The results are copied into the callback, since the local vector is gone when it fires. By
  // hand the delay is 0, in auto-hold 0.7 seconds.
  spinStart_ = NewSequence(this).InsertCallback(delay, [this, results] { StartReels(results); });
}

// Needs one result for each of the three reels. They are told to spin together; their staggered
// start comes from the spinDelay in kReels.
void UISlotMachineController::StartReels(const std::vector<int>& results) {
  lights_->SetRacing(true);
  for (int i = 0; i < std::ssize(slotMachineTracks_); ++i) {
    if (useDebug) {
      SpinLog::ExpectedResult(i, results[i]);
    }
    slotMachineTracks_[i]->SpinReel(results[i]);
  }
}

void UISlotMachineController::SpinFinished() {
  if (useDebug) {
    const auto& [first, second, third] = slotMachineTracks_;
    SpinLog::SpinResultCheck({first->CheckResult(), second->CheckResult(), third->CheckResult()});
  }
  lights_->SetRacing(false);
  // Has to come before the reward is handled: with auto-hold that may start the next spin at once,
  // which makes the press shallow again.
  buttonSpin_->SetDeepPress(true);
  NewSequence(this).InsertCallback(kStopSoundDelay,
                                   [] { GameAudio::Play(SoundClips::SlotMachineSpinStop); });
  // True means that the round can close now. Otherwise auto-spin pauses, and AfterItemUnlock
  // closes the round later.
  if (slotMachineRewardController_->HandleReward()) {
    HandleRewardFinished();
  } else {
    pauseAutoSpin_ = true;
  }
  if (SlotMachineManager::Energy() <= 0) {
    // With no energy there is nothing for a hold to repeat. OnSpinPressed permits holding again at
    // a press that finds energy.
    buttonSpin_->Press().allowHold = false;
  }
}

void UISlotMachineController::HandleRewardFinished() {
  energyDisplay_->RefreshEnergy(true, false);
  onRewardFinished.Raise();
  if (buttonSpin_->Press().IsAutoHeld()) {
    TryToSpin();
  }
}

void UISlotMachineController::OfferMoreSpins() {
  // The hold is ended before the popup appears, so that the button does not stay in auto-spin
  // behind it.
  buttonSpin_->Press().DeactivateAutoHold(false);
  PanelsManager::Instance().ShowPopup(PopupId::MoreSpins);
}

}  // namespace gb
