#pragma once

#include "base/callback.h"
#include "base/diagnostics.h"
#include "engine/ui/box.h"
#include "game/tutorial/tutorial_manager.h"

namespace gb::ReviviZi {

/// Marks its node as what a tutorial step points at. It registers at the node's first activation,
/// so its step must be set before that.
class UITutorialElement : public ui::Widget, public TutorialTarget {
 public:
  using TutorialType = TutorialManager::TutorialType;

  static constexpr int kDimmerSortingOrder = 10;
  static constexpr int kLiftedSortingOrder = 11;

  /// The action is what a tap on the pointing hand does.
  UITutorialElement& SetTypeAndStep(TutorialType tutorialType, int step,
                                    Action actionOnClickIndicator) {
    tutorialType_ = tutorialType;
    tutorialStep_ = step;
    actionOnClickIndicator_ = std::move(actionOnClickIndicator);
    return *this;
  }

  void SetElement(bool active) override {
    GetBox().SetSortingOrder(active ? std::optional(kLiftedSortingOrder) : std::nullopt);
  }
  Node& IndicatorParent() override { return GetNode(); }
  Vec2 PosIndicator() const override { return posIndicator; }
  Action ActionOnClickIndicator() const override { return actionOnClickIndicator_; }

  /// Where the fingertip goes, from the node's centre.
  Vec2 posIndicator{0, 0};

 private:
  void OnCreate() override {
    if (tutorialStep_ == 0) {
      LogError("Tutorial Element is not set Properly");
      return;
    }
    TutorialManager::Instance().AddTutorialElement(tutorialType_, tutorialStep_, *this);
  }

  TutorialType tutorialType_ = TutorialType::UnlockItem;
  int tutorialStep_ = 0;
  Action actionOnClickIndicator_;
};

}  // namespace gb::ReviviZi
