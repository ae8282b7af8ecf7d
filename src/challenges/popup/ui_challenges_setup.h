#pragma once

#include <string>

#include "base/event.h"
#include "engine/ui/ui.h"

namespace gb {

class Portrait;

namespace theme {
class Button;
}

namespace ReviviZi {
class UIInputFieldBackground;
}

/// The first visit: asks for a nickname. Whoever leaves without one becomes a guest.
class UIChallengesSetup : public ui::Widget {
 public:
  UIChallengesSetup();

  void Prepare();

  Event<> ContinueClicked;

 private:
  void OnDisable() override { EnsureNickname(); }
  void OnQuit() override { EnsureNickname(); }
  static void EnsureNickname();
  void NicknameEditEnd(const std::string& text);
  void SocialLoginFacebook();
  void SocialSetButtonStateFacebook();

  Portrait* portrait_;
  ReviviZi::UIInputFieldBackground* inputFieldBackground_;
  theme::Button* buttonLogInFacebook_;
  theme::Button* buttonSetupContinue_;
};

}  // namespace gb
