#pragma once

#include <string>

#include "engine/ui/fwd.h"
#include "interface/navigation/ui_screen.h"

namespace gb {

/// One language, named in its own words. Pressing it makes it the current one.
class UIButtonLanguage : public ui::Widget {
 public:
  explicit UIButtonLanguage(std::string languageName);

 private:
  void OnEnable() override { OnLocalizeEvent(); }
  void OnLocalizeEvent();

  std::string languageName_;
  ui::Image* imageBorder_;
  ui::Image* imageTick_;
  ui::Label* textLanguageCode_;
  ui::Label* textLanguageNameNative_;
};

/// The list of all languages, filled when it is first shown.
class UILanguages : public ui::Widget {
 private:
  void OnCreate() override { TryToPopulateLanguages(); }
  void TryToPopulateLanguages();
};

/// Stands in front of the settings screen, which comes in again as this one leaves.
class UIScreenLanguages : public UIScreen {
 public:
  UIScreenLanguages();

  void AnimateOut(bool ignoreAnimations) override;
  void OnBackKey() override { GoBack(); }

  void GoBack();
};

}  // namespace gb
