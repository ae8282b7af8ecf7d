#pragma once

#include <functional>
#include <vector>

#include "base/event.h"
#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_instance.h"

namespace gb {

class TutorialHint;

/// An element of the interface that a tutorial step points at.
class TutorialTarget : public virtual Trackable {
 public:
  /// Lifts the element above the dimmer, or puts it back.
  virtual void SetElement(bool active) = 0;
  /// The hand becomes a child of this node, anchored at `PosIndicator`.
  virtual Node& IndicatorParent() = 0;
  virtual Vec2 PosIndicator() const = 0;
  /// What a tap on the hand does. If it is empty, taps go through the hand.
  virtual std::function<void()> ActionOnClickIndicator() const = 0;
};

/// The progress of the two guided sequences, and the hint of their current step.
class TutorialManager : public Component, public SceneInstance<TutorialManager> {
 public:
  enum class TutorialType : int { UnlockItem, SlotMachine };
  enum class UnlockItem : int { None, OpenShop, UnlockItem, Finished };
  enum class SlotMachine : int { None = 0, EnterToSlots = 11, Finished = 12 };

  static inline Event<> OnTutorialInitialized;

  void Init();
  bool TutorialInitialized() const { return tutorialInitialized_; }

  /// Most features wait for this.
  static bool IsUnlockTutorialFinished();

  UnlockItem CurrentUnlockItemStep() const { return currentUnlockItemStep_; }
  SlotMachine CurrentSlotMachineStep() const { return currentSlotMachineStep_; }
  /// A step that is not saved is reached again after a restart, when its condition recurs.
  void SetStepUnlockItem(UnlockItem step, bool save);
  void SetStepSlotMachine(SlotMachine step, bool save);
  int GetCurrenteStepID() const;

  /// Gives the manager its dimmer and hand. Without them the steps still advance.
  void SetHint(TutorialHint& hint);
  void AddTutorialElement(TutorialType tutorialType, int stepId, TutorialTarget& uiTutorialElement);

  /// Switches dragging off, dims the screen and points at the step's last element. Ignored while
  /// a hint is up.
  void ActiveElementsByStep(TutorialType tutorialType, int stepId);
  /// Takes the hand away. Unless the dimmer goes too, the hint counts as still up.
  void DisableLastElements(bool hideBackgroundDimmer);
  bool IsActiveTutorialIndicator() const { return isActiveTutorialIndicator_; }

 private:
  struct TutorialElement {
    TutorialType type;
    int stepId;
    Handle<TutorialTarget> uiTutorialElement;
  };

  void LoadTutorialsSteps();
  /// Returns the last element that it set.
  TutorialTarget* SetElementsOfLastStep(bool active);
  void OnDimmerHidden();

  std::vector<TutorialElement> elements_;
  Handle<TutorialHint> hint_;
  UnlockItem currentUnlockItemStep_ = UnlockItem::None;
  SlotMachine currentSlotMachineStep_ = SlotMachine::None;
  TutorialType lastType_ = TutorialType::UnlockItem;
  int lastStep_ = 0;
  bool tutorialInitialized_ = false;
  bool isActiveTutorialIndicator_ = false;
};

}  // namespace gb
