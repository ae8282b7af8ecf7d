/*
 * Declares the settings screen, whose constructor builds the widgets once and whose entrance
 * refreshes them from state kept elsewhere.
 */
#pragma once

#include <string>

#include "engine/ui/fwd.h"
#include "interface/navigation/ui_screen.h"

namespace gb {

namespace theme {
class Button;
}

namespace ReviviZi {
class UIInputFieldBackground;
}

/// Quality, sound, vibration, language, nickname, login, rating and privacy.
class UIScreenSettings : public UIScreen {
 public:
  UIScreenSettings();

  /// Also sets every text anew, in the current language.
  void AnimateIn(bool ignoreAnimations) override;
  void AnimateInFinished() override;
  void AnimateOut(bool ignoreAnimations) override;
  void OnBackKey() override { GoBack(); }

  void GoBack();

 private:
  void AddSwitches(ui::Box& panel);
  void AddAccount(ui::Box& panel);

  // The setup methods only read state and redraw, so they can be repeated freely.
  void SetupQualityButton();
  void SetupVibrationsButton();
  void SetupSoundButton();
  void SetupLanguageButton();
  void SetupGameVersion();
  void SocialSetButtonStateFacebook();

  // The quality, vibration and sound handlers change the state and then call their setup method.
  // Skipping that call would leave the old look until the next entrance.
  void ChangeQuality();
  void ToggleVibrations();
  void ToggleSound();
  void ChangeLanguage();
  void SocialLoginFacebook();
  void NicknameEditEnd(const std::string& text);
  void SetNickname(const std::string& nickname);

  // Set during construction and never reseated.
  theme::Button* buttonSound_;
  theme::Button* buttonVibrations_;
  theme::Button* buttonLogInFacebook_;
  ui::Label* textQuality_;
  ui::Label* textCurrentLanguageIsoCode_;
  ui::Label* gameVersion_;
  ReviviZi::UIInputFieldBackground* inputFieldBackground_;
};

}  // namespace gb
