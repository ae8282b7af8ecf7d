#pragma once

#include "screens/popups/prompt_popup.h"

namespace gb::theme {
class Button;
}

namespace gb {

/// Asks for a rating. It comes after an unlock, and so ends as the unlocked-item popup does.
class UIPopupRateMe final : public PromptPopup {
 public:
  UIPopupRateMe();

  void AnimateIn(bool ignoreAnimations) override;
  void AnimateOutFinished() override;

 private:
  void Rate();

  theme::Button* buttonRate_;
};

}  // namespace gb
