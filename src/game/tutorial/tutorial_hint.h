#pragma once

#include <functional>

#include "base/callback.h"
#include "engine/scene/component.h"

namespace gb {

class TutorialTarget;

/// The dimmer and the pointing hand of a tutorial step. The interface builds their nodes and gives
/// this component to `TutorialManager::SetHint`.
class TutorialHint : public Component {
 public:
  struct Parts {
    /// Has an image that covers the screen.
    Handle<Node> imageBackgroundDimmer;
    /// Moves under the step's element while the hand is shown.
    Handle<Node> containerIndicatorHand;
    /// The part of the hand that pulses.
    Handle<Node> containerIndicatorHandLoopTarget;
    Handle<Node> buttonIndicatorHand;
    Handle<Node> imageIndicatorHand;
    /// Where the hand waits between steps.
    Handle<Node> tutorialElementsParent;
  };

  /// Hides the dimmer and the hand.
  explicit TutorialHint(Parts parts);

  void ShowBackgroundDimmer(Action then);
  void HideBackgroundDimmer(Action then);
  void ShowIndicator(TutorialTarget& target);
  void HideIndicator();

 private:
  void LoopIndicator();
  void ReturnIndicator();

  Parts parts_;
  Action actionOnClick_;
  LifetimeScope pendingHand_;
};

}  // namespace gb
