/*
 * Keeps the current step of two guided sequences, read from the save at `Init` and written back
 * only when a caller asks for it. For the hint, interface elements register under a type and a
 * step; activating a step sets its elements, fades the dimmer in and then places the hand.
 * `lastType_` and `lastStep_` remember which elements to put back. `isActiveTutorialIndicator_`
 * stays set until the dimmer is gone, so another step can be shown only after
 * `DisableLastElements(true)` has run its course.
 */
#include "game/tutorial/tutorial_manager.h"

#include "game/loop/game_manager.h"
#include "game/ports/game_ports.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_keys.h"
#include "game/tutorial/tutorial_hint.h"

namespace gb {

void TutorialManager::Init() {
  // The steps are loaded before the flag and the event, so that subscribers already read the saved
  // progress.
  LoadTutorialsSteps();
  tutorialInitialized_ = true;
  OnTutorialInitialized.Raise();
}

void TutorialManager::LoadTutorialsSteps() {
  currentUnlockItemStep_ = UnlockItem{SaveDataManager::GetInt(SaveKeys::kUnlockItemStep)};
  currentSlotMachineStep_ = SlotMachine{SaveDataManager::GetInt(SaveKeys::kSlotMachineStep)};
  // `Finished` counts here too: the machine stays available once its sequence has been reached.
  if (currentSlotMachineStep_ != SlotMachine::None) {
    GameManager::Instance().SetActiveSlotMachine(true);
  }
}

bool TutorialManager::IsUnlockTutorialFinished() {
  return FindInstance() && Instance().currentUnlockItemStep_ == UnlockItem::Finished;
}

void TutorialManager::SetStepUnlockItem(UnlockItem step, bool save) {
  currentUnlockItemStep_ = step;
  if (save) {
    SaveDataManager::SetInt(SaveKeys::kUnlockItemStep, static_cast<int>(step));
  }
}

void TutorialManager::SetStepSlotMachine(SlotMachine step, bool save) {
  currentSlotMachineStep_ = step;
  if (save) {
    SaveDataManager::SetInt(SaveKeys::kSlotMachineStep, static_cast<int>(step));
  }
}

// The unlock sequence goes first while it is under way, giving 1 or 2. After it the slot machine's
// step counts: `EnterToSlots` gives 11, and 0 means that neither sequence is under way.
int TutorialManager::GetCurrenteStepID() const {
  if (currentUnlockItemStep_ != UnlockItem::None &&
      currentUnlockItemStep_ != UnlockItem::Finished) {
    return static_cast<int>(currentUnlockItemStep_);
  }
  return currentSlotMachineStep_ == SlotMachine::Finished
             ? 0
             : static_cast<int>(currentSlotMachineStep_);
}

void TutorialManager::SetHint(TutorialHint& hint) {
  hint_ = hint;
}

void TutorialManager::AddTutorialElement(TutorialType tutorialType, int stepId,
                                         TutorialTarget& uiTutorialElement) {
  elements_.push_back({tutorialType, stepId, uiTutorialElement});
}

void TutorialManager::ActiveElementsByStep(TutorialType tutorialType, int stepId) {
  if (isActiveTutorialIndicator_) {
    return;
  }
  GameManager::SetDragElementsEnabled(false);
  lastType_ = tutorialType;
  lastStep_ = stepId;
  isActiveTutorialIndicator_ = true;
  const Handle<TutorialTarget> target = SetElementsOfLastStep(true);
  // Without a hint, dragging still stays off and the flag stays set until
  // `DisableLastElements(true)`.
  if (!hint_) {
    return;
  }
  // The target may be destroyed while the dimmer fades in, so its handle is tested once more at
  // the end.
  hint_->ShowBackgroundDimmer([hint = hint_, target] {
    if (target) {
      hint->ShowIndicator(*target);
    }
  });
}

void TutorialManager::DisableLastElements(bool hideBackgroundDimmer) {
  SetElementsOfLastStep(false);
  if (!hideBackgroundDimmer) {
    if (hint_) {
      hint_->HideIndicator();
    }
  } else if (hint_) {
    // The flag clears only when the fade-out completes, so a step asked for during the fade is
    // ignored.
    hint_->HideBackgroundDimmer(Guard(this, [this] { OnDimmerHidden(); }));
    hint_->HideIndicator();
  } else {
    OnDimmerHidden();
  }
}

// Several elements may share a step: all are set, and the one registered last is returned and gets
// the hand. Entries are never removed, so those whose element is gone are skipped by their handle.
TutorialTarget* TutorialManager::SetElementsOfLastStep(bool active) {
  TutorialTarget* last = nullptr;
  // Setting an element may activate others, which then register.
  for (const TutorialElement& element : std::vector(elements_)) {
    if (element.type == lastType_ && element.stepId == lastStep_ && element.uiTutorialElement) {
      last = element.uiTutorialElement;
      last->SetElement(active);
    }
  }
  return last;
}

void TutorialManager::OnDimmerHidden() {
  isActiveTutorialIndicator_ = false;
  if (GamePorts::navigation->IsOnGameScreen()) {
    GameManager::SetDragElementsEnabled(true);
  }
}

}  // namespace gb
