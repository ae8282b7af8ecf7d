#pragma once

#include "engine/tween/sequence.h"
#include "engine/ui/box.h"

namespace gb {

/// What screens and popups share. Each has a `PanelAnimator` on its own node, which is active only
/// from the start of its entrance to the end of its exit. Overrides call the base.
class UIPanel : public ui::Widget {
 public:
  virtual void AnimateIn(bool ignoreAnimations);
  virtual void AnimateOut(bool ignoreAnimations);

  /// The animator calls these, and they report to the navigation.
  virtual void AnimateInFinished() = 0;
  virtual void AnimateOutFinished() = 0;

  bool IsAnimating() const;
};

/// The entrance and the exit of the panel on the same node. Starting one ends the other, which
/// then reports nothing.
class PanelAnimator : public Component {
 public:
  void AnimateIn(bool ignoreAnimations);
  void AnimateOut(bool ignoreAnimations);
  bool IsAnimating() const { return running_ && running_->IsRunning(); }

 protected:
  /// Puts everything at its start, or with `ignoreAnimations` at its end. The node is activated
  /// right afterwards.
  virtual void PrepareScreen(bool ignoreAnimations) = 0;
  // These fill the sequence, and leave its `OnComplete` alone.
  virtual void TweenIn(Sequence& sequence) = 0;
  virtual void TweenOut(Sequence& sequence) = 0;

  /// Tells the panel.
  virtual void AnimateInFinished();
  /// Deactivates the node, then tells the panel.
  virtual void AnimateOutFinished();

 private:
  void Stop();

  Handle<Tween> running_;
};

}  // namespace gb
