/*
 * Asks for the nickname and offers Facebook as a source for it. A typed name and one from a
 * Facebook profile both end in NicknameEditEnd, which stores the name and then shows it. The
 * continue button only raises ContinueClicked, so the owner decides what comes next. Leaving
 * without a stored name, by disabling or quitting, draws a guest name.
 */
#include "challenges/popup/ui_challenges_setup.h"

#include "challenges/portraits/avatars.h"
#include "challenges/portraits/portrait.h"
#include "challenges/rules/challenge_manager.h"
#include "challenges/rules/roster.h"
#include "game/sdk/duder_uzurido.h"
#include "game/sdk/facebook_test.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_input_field_background.h"

namespace gb {

UIChallengesSetup::UIChallengesSetup() {
  auto& showcase = ui::AddBox(this, "showcase").Size(0).At(ui::kTop, 0, -226);
  theme::AddGlow(showcase, "glow", 460, kWhite.WithAlpha(0.55f));
  portrait_ = &AddPortrait(showcase, "portrait", 220);
  ui::AddImage(showcase, "trophy", "trophy").Size(120).At(98, -62).Turned(-12);

  inputFieldBackground_ = &theme::AddNameField(this, "inputFieldChallengeNickname",
                                               ScriptTerms::Settings::TapToSetNickname)
                               .At(ui::kTop, 0, -432);
  inputFieldBackground_->InputField().EditEnded.Subscribe(this,
                                                          &UIChallengesSetup::NicknameEditEnd);

  ui::AddLabel(this, "textOr", theme::Lettering(44, theme::kPaleBlue))
      .Term(ScriptTerms::Generic::Or)
      .Size(300, 60)
      .At(ui::kTop, 0, -532);
  buttonLogInFacebook_ = &theme::AddButton(this, "buttonLogInFacebook", theme::kViolet)
                              .Size(theme::kButtonWidth, 136)
                              .At(ui::kTop, 0, -640)
                              .Icon("account")
                              .LabelName("textButtonLogInFacebook")
                              .OnClick(this, [this] { SocialLoginFacebook(); });
  buttonSetupContinue_ = &theme::AddButton(this, "buttonSetupContinue")
                              .At(ui::kBottom, 0, 160)
                              .LabelName("textButtonSetupContinue")
                              .OnClick(this, [this] { ContinueClicked.Raise(); });
}

void UIChallengesSetup::Prepare() {
  GetBox().Show();
  inputFieldBackground_->InputField().SetText(StoredNickname(), false);
  inputFieldBackground_->Setup();
  // Reads Skip on each visit, even when a stored name is already in the field; NicknameEditEnd
  // turns it into Continue.
  buttonSetupContinue_->Term(ScriptTerms::Generic::Skip);
  SocialSetButtonStateFacebook();
}

// Runs on disabling and on quitting. A second run finds the name of the first and changes nothing.
void UIChallengesSetup::EnsureNickname() {
  if (StoredNickname().empty()) {
    StoreNickname(DrawGuestNickname());
  }
}

void UIChallengesSetup::NicknameEditEnd(const std::string& text) {
  // Clearing the field draws a new guest name and does not bring the old one back, so the result
  // is written to the field again.
  const std::string nickname = text.empty() ? DrawGuestNickname() : text;
  StoreNickname(nickname);
  inputFieldBackground_->InputField().SetText(nickname);
  buttonSetupContinue_->Term(ScriptTerms::Generic::Continue)
      .Notification()
      .Activate(true, false, true, false, false);
}

void UIChallengesSetup::SocialLoginFacebook() {
  // One button serves both ways. Logging out leaves the stored nickname as it is.
  if (DUDERUzurido::FacebookIsLoggedIn()) {
    DUDERUzurido::FacebookLogOut(Guard(this, [this] { SocialSetButtonStateFacebook(); }));
    return;
  }
  // Only the name is taken from the profile. It is stored before the portrait is set again.
  const auto onProfile = [this](const TexturePtr&, const std::string& name) {
    NicknameEditEnd(name);
    SocialSetButtonStateFacebook();
  };
  DUDERUzurido::FacebookLogInAndGetAvatarAndName(Guard(this, onProfile), [](bool succeeded) {
    if (succeeded) {
      FacebookTest::SendEvent_LogIn(FacebookTest::EnumFacebookTest::Challenge);
    }
  });
}

// Label and portrait are refreshed together, on Prepare and after each log-in or log-out.
void UIChallengesSetup::SocialSetButtonStateFacebook() {
  namespace Terms = ScriptTerms::Settings;
  buttonLogInFacebook_->Term(DUDERUzurido::FacebookIsLoggedIn() ? Terms::LogOut
                                                                : Terms::LogInWithFacebook);
  portrait_->SetPlayer(ChallengeManager::Instance().MyPlayer());
}

}  // namespace gb
