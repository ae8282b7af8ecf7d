#pragma once

#include "interface/navigation/ui_screen.h"
#include "screens/gifts/gifts_layout.h"

namespace gb {

class UIGiftsController;
class UITweensGifts;

/// The screen of the keys game. A main prize that was found is unlocked on the way out.
class UIScreenGifts final : public UIScreen {
 public:
  UIScreenGifts();

  void AnimateIn(bool ignoreAnimations) override;
  void AnimateInFinished() override;
  void AnimateOut(bool ignoreAnimations) override;
  void OnBackKey() override { GoBack(false); }

  void GoBack(bool ignoreAnimations);

 private:
  GiftsLayout layout_;
  UITweensGifts& tweensController_;
  UIGiftsController& giftsController_;
};

}  // namespace gb
