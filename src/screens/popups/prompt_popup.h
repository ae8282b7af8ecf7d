#pragma once

#include <string>

#include "interface/navigation/ui_popup.h"
#include "screens/popups/popup_animator.h"

namespace gb {

/// A popup on a `PopupAnimator`. It can be dismissed, once, from the start of its entrance on.
class PromptPopup : public UIPopup {
 public:
  void AnimateIn(bool ignoreAnimations) override;

 protected:
  PromptPopup(PopupId id, PopupAnimator::DimmerExit dimmerExit);

  /// Brings the contents up to date, at every opening.
  virtual void SetParameters() {}

  PopupAnimator& Animator() const { return tweensController_; }
  /// The usual body: a plate of that height, and a ribbon with the title in front of all that is
  /// put in the box returned. The parent is the animator's content, unless another is given.
  ui::Box& AddTitledPanel(std::string titleTerm, float height, ui::Box* parent = nullptr);
  /// Lets a tap beside the body close the popup.
  ui::Button& AddDismissArea(std::string name);

  /// The fanfare; and the menu's square ad goes, until the popup's exit brings it back.
  static void Announce();

  /// The middle of the body, above that of the screen to leave the banner and square ads room.
  static constexpr float kPanelY = 130;

 private:
  PopupAnimator& tweensController_;
};

}  // namespace gb
