/*
 * Runs a panel's entrance and exit through the `PanelAnimator` on the same node. The panel passes
 * the request on, the animator plays one sequence at a time, and the end comes back to the panel
 * as a finished call.
 */
#include "interface/navigation/ui_panel.h"

namespace gb {

void UIPanel::AnimateIn(bool ignoreAnimations) {
  GetNode().Get<PanelAnimator>()->AnimateIn(ignoreAnimations);
}

void UIPanel::AnimateOut(bool ignoreAnimations) {
  GetNode().Get<PanelAnimator>()->AnimateOut(ignoreAnimations);
}

bool UIPanel::IsAnimating() const {
  return GetNode().Get<PanelAnimator>()->IsAnimating();
}

void PanelAnimator::AnimateIn(bool ignoreAnimations) {
  Stop();
  PrepareScreen(ignoreAnimations);
  // Activated after the preparation, so the node does not appear with values left from its last
  // exit.
  GetNode().SetActive(true);
  if (ignoreAnimations) {
    // Without animations the panel is told before `AnimateIn` returns.
    AnimateInFinished();
    return;
  }
  Sequence& sequence = NewSequence(this);
  TweenIn(sequence);
  running_ = sequence.OnComplete([this] { AnimateInFinished(); });
}

void PanelAnimator::AnimateOut(bool ignoreAnimations) {
  Stop();
  if (ignoreAnimations) {
    AnimateOutFinished();
    return;
  }
  Sequence& sequence = NewSequence(this);
  TweenOut(sequence);
  running_ = sequence.OnComplete([this] { AnimateOutFinished(); });
}

void PanelAnimator::AnimateInFinished() {
  GetNode().Get<UIPanel>()->AnimateInFinished();
}

void PanelAnimator::AnimateOutFinished() {
  GetNode().SetActive(false);
  GetNode().Get<UIPanel>()->AnimateOutFinished();
}

void PanelAnimator::Stop() {
  if (IsAnimating()) {
    running_->Kill();
  }
}

}  // namespace gb
