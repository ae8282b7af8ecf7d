/*
 * Builds the settings panel in the constructor and fills in its changing texts and icons on each
 * entrance. The managers, the login SDK and the device preferences hold the real state, and the
 * widgets only mirror it. A press therefore changes the state first and then calls the matching
 * setup method, which reads it back. The nickname can come from the input field or from a login,
 * and both ways end in SetNickname.
 */
#include "interface/settings/ui_screen_settings.h"

#include <fmt/format.h>

#include "base/random.h"
#include "engine/localization/localization.h"
#include "game/loop/game_manager.h"
#include "game/remote/remote_parameters.h"
#include "game/save/save_keys.h"
#include "game/sdk/duder_uzurido.h"
#include "game/sdk/facebook_test.h"
#include "game/settings/quality_controller.h"
#include "game/settings/settings_manager.h"
#include "interface/currency/ui_virtual_currency_gold.h"
#include "interface/navigation/cameras_controller.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/navigation/screen_fade.h"
#include "interface/overlays/ui_notification_controller.h"
#include "interface/theme/theme.h"
#include "interface/widgets/shared_font_size.h"
#include "platform/device/device.h"

namespace gb {
namespace {

namespace Terms = ScriptTerms::Settings;

/// In the order of `GameQuality`.
constexpr const char* kQualityTerms[] = {Terms::Quality_Very_Low, Terms::Quality_Low,
                                         Terms::Quality_Medium, Terms::Quality_High,
                                         Terms::Quality_Ultra};
// Levels run from 0 to one below this count. The quality code checks against it before using a
// level as an index into the terms.
constexpr int kQualityCount = std::size(kQualityTerms);
constexpr float kWideButton = 780;

int CurrentQuality() {
  return static_cast<int>(QualityController::Instance().CurrentGameQuality());
}

// Makes a tile with its caption above, both centred on the same x. The caption joins the shared
// group so that all three keep one font size. The icon starts empty, and the caller or ShowSwitch
// sets it later.
theme::Button& AddSwitchTile(ui::Box& panel, SharedFontSize& captions, std::string name,
                             const char* term, float x) {
  ui::Label& caption = ui::AddLabel(panel, "caption", theme::Lettering(46))
                           .Term(term)
                           .SingleLine()
                           .Size(256, 64)
                           .At(ui::kTop, x, -118);
  captions.Add(caption);
  return theme::AddTileButton(panel, std::move(name), {}, theme::kYellow, 232)
      .At(ui::kTop, x, -276);
}

/// The icon's node says what it shows, as "iconSoundOn" does.
void ShowSwitch(theme::Button& button, const std::string& name, const std::string& icon, bool on) {
  // With the name "iconSound", the icon "sound" and the switch on, the node becomes "iconSoundOn"
  // and the sprite "sound_on" on a green tile.
  button.IconImage().GetNode().SetName(name + (on ? "On" : "Off"));
  button.Icon(icon + (on ? "_on" : "_off")).SetTone(on ? theme::kGreen : theme::kGrey);
}

}  // namespace

// AddSwitches and AddAccount set the widget pointers that the setup methods use without a check,
// so both must run here, before the first entrance.
UIScreenSettings::UIScreenSettings() : UIScreen(ScreenId::Settings) {
  GetNode().Add<UITweensSettings>(theme::AddBackdrop(this));
  theme::AddScreenHeader(this, ScriptTerms::Game::Settings).buttonBack.OnClick(this, [this] {
    GoBack();
  });
  auto& panel = theme::AddPanel(this, "panel", 980, 1380).At(ui::kTop, 0, -1100);
  AddSwitches(panel);
  AddAccount(panel);
  gameVersion_ = &ui::AddLabel(panel, "gameVersion", theme::Lettering(38, theme::kPaleBlue))
                      .Size(600, 60)
                      .At(ui::kBottom, 0, 86);
}

void UIScreenSettings::AddSwitches(ui::Box& panel) {
  auto& captions = panel.GetNode().Add<SharedFontSize>();
  buttonSound_ =
      &AddSwitchTile(panel, captions, "buttonSound", Terms::Sound, -274).OnClick(this, [this] {
        ToggleSound();
      });
  buttonVibrations_ = &AddSwitchTile(panel, captions, "buttonVibrations", Terms::Vibrations, 0)
                           .OnClick(this, [this] { ToggleVibrations(); });
  auto& quality =
      AddSwitchTile(panel, captions, "buttonQuality", Terms::Quality, 274).OnClick(this, [this] {
        ChangeQuality();
      });
  // Sized by hand after Icon, because creating the icon lays it out with the default size. It is
  // raised by 32 to leave room for the level's name below. That name is a separate label on the
  // face, since the button's own Label() would lay the icon out again.
  quality.Icon("quality").IconImage().Size(134).At(0, 32);
  textQuality_ = &ui::AddLabel(quality.Face(), "textQuality", theme::kCaptionText)
                      .SingleLine()
                      .Size(216, 56)
                      .At(0, -60);

  auto& language = theme::AddButton(panel, "buttonChangeLanguage", theme::kViolet)
                       .Size(kWideButton, 150)
                       .At(ui::kTop, 0, -506)
                       .Term(Terms::Language)
                       .Icon("language")
                       .OnClick(this, [this] { ChangeLanguage(); });
  // Must follow Term and Icon, as the first use of each resets these insets. Equal sides keep the
  // text centred between the icon on the left and the language code on the right.
  language.Label().Inset(160, 8, 160, 24);
  auto& badge = theme::AddWell(language.Face(), "code", 120, 84).At(ui::kMiddleRight, -94, 7);
  textCurrentLanguageIsoCode_ =
      &ui::AddLabel(badge, "textCurrentLanguageIsoCode", theme::kBodyText);
}

void UIScreenSettings::AddAccount(ui::Box& panel) {
  ui::AddLabel(panel, "textChallengeNicknameHeader", theme::Lettering(46))
      .Term(Terms::Nickname)
      .Size(kWideButton, 64)
      .At(ui::kTop, 0, -654);
  inputFieldBackground_ =
      &theme::AddNameField(panel, "inputFieldChallengeNickname", Terms::TapToSetNickname)
           .At(ui::kTop, 0, -756);
  inputFieldBackground_->InputField().EditEnded.Subscribe(this, &UIScreenSettings::NicknameEditEnd);

  // Gets no term here, because its text depends on the login state and is set on each entrance.
  // LabelName already creates the label, so the insets set below are not overwritten later.
  buttonLogInFacebook_ = &theme::AddButton(panel, "buttonLogInFacebook", theme::kGreen)
                              .Size(kWideButton, 150)
                              .At(ui::kTop, 0, -960)
                              .Icon("account")
                              .LabelName("textButtonLogInFacebook")
                              .OnClick(this, [this] { SocialLoginFacebook(); });
  buttonLogInFacebook_->Label().Inset(160, 8, 160, 24);
  ui::Label& rate = theme::AddButton(panel, "buttonRateMe", theme::kOrange)
                        .Size(380, 136)
                        .At(ui::kTop, -200, -1134)
                        .Term(Terms::Rate)
                        .Icon("star")
                        .OnClick(this, [] { DUDERUzurido::RateMeOpenStore(false); })
                        .Label()
                        .FontSize(46);
  ui::Label& privacy = theme::AddButton(panel, "buttonPrivacySettings", theme::kOrange)
                           .Size(380, 136)
                           .At(ui::kTop, 200, -1134)
                           .Term(Terms::Privacy_Policy)
                           .Icon("privacy")
                           .OnClick(this, DUDERUzurido::ShowConsent)
                           .Label()
                           .FontSize(46);
  // A group apart from that of the switch captions: these two buttons match each other in size,
  // whatever the captions need.
  panel.GetNode().Add<SharedFontSize>().Add(rate).Add(privacy);
}

// Everything is read again on each entrance, since the language may have changed on the screen in
// front and the other values may have changed while this one was away.
void UIScreenSettings::AnimateIn(bool ignoreAnimations) {
  UIScreen::AnimateIn(ignoreAnimations);
  SetupQualityButton();
  SetupVibrationsButton();
  SetupSoundButton();
  SetupLanguageButton();
  SetupGameVersion();
  SocialSetButtonStateFacebook();
  inputFieldBackground_->InputField().SetText(
      platform::Prefs().GetString(DeviceKeys::kPlayerNickname, ""), false);
  inputFieldBackground_->Setup();
}

void UIScreenSettings::AnimateInFinished() {
  UIScreen::AnimateInFinished();
  // The main camera goes off only once the entrance is over, so it can still draw during the
  // animation.
  CamerasController::Instance().SetMainCameraEnabled(false);
}

void UIScreenSettings::AnimateOut(bool ignoreAnimations) {
  // Switched on before the exit starts, so that the camera is already drawing while the screen
  // moves away.
  CamerasController::Instance().SetMainCameraEnabled(true);
  UIScreen::AnimateOut(ignoreAnimations);
}

// Does nothing while panels are tweening. The gold button comes back only after this screen's exit
// has finished.
void UIScreenSettings::GoBack() {
  if (!PanelsManager::Instance().IsTweening()) {
    PanelsManager::Instance().ChangeScreen(
        ScreenId::Game, false,
        {.onScreenAnimateOutFinished = [] { Panels::vcCurrencyGold->TweenInButtonVcGold(); }});
  }
}

// The name keeps its size as the player steps through the levels.
void UIScreenSettings::SetupQualityButton() {
  // A level outside the table leaves the label as it was instead of reading past the end of the
  // terms.
  if (const int level = CurrentQuality(); level >= 0 && level < kQualityCount) {
    // All five terms are passed, not just the current one, which is what makes the size the same
    // at every level.
    const float size = FittingSize(*textQuality_, kQualityTerms, theme::kCaptionText.size);
    textQuality_->Term(kQualityTerms[level]);
    textQuality_->FontSize(size);
  }
}

void UIScreenSettings::SetupVibrationsButton() {
  ShowSwitch(*buttonVibrations_, "iconVibrations", "vibration",
             SettingsManager::Instance().IsEnabledVibrations());
}

void UIScreenSettings::SetupSoundButton() {
  ShowSwitch(*buttonSound_, "iconSound", "sound", SettingsManager::Instance().IsEnabledSfx());
}

void UIScreenSettings::SetupLanguageButton() {
  textCurrentLanguageIsoCode_->SetText(Localization::Current().CurrentLanguage().code);
}

// An application version of 1.4.0 and a configuration parameter of 3 give "version: 1.4.0-3". The
// parameter falls back to 1.
void UIScreenSettings::SetupGameVersion() {
  gameVersion_->SetText(
      fmt::format("version: {}-{}", platform::Device::Current().Facts().applicationVersion,
                  RemoteParameters::GetParameter("_GAME_CONFIG_VERSION", 1, Ranges::kAny)));
}

void UIScreenSettings::SocialSetButtonStateFacebook() {
  // The text names what a press will do, not the present state: logged in shows the log out term.
  buttonLogInFacebook_->Term(DUDERUzurido::FacebookIsLoggedIn() ? Terms::LogOut
                                                                : Terms::LogInWithFacebook);
}

void UIScreenSettings::ChangeQuality() {
  const int level = CurrentQuality();
  // Steps up and wraps round: 0 gives 1, 3 gives 4, and 4 gives 0. A level outside the table also
  // goes to 0.
  const int next = level >= 0 && level < kQualityCount - 1 ? level + 1 : 0;
  QualityController::Instance().SetGameQuality(static_cast<QualityController::GameQuality>(next));
  // Must come after the new level is set, as it asks the controller for the current one.
  SetupQualityButton();
  GameManager::Instance().RespawnNewObject();
}

// The new value is not returned here, so the redraw asks the settings manager for it, as the sound
// switch does too.
void UIScreenSettings::ToggleVibrations() {
  SettingsManager::Instance().ToggleVibrations();
  SetupVibrationsButton();
}

void UIScreenSettings::ToggleSound() {
  SettingsManager::Instance().ToggleSfx();
  SetupSoundButton();
}

void UIScreenSettings::ChangeLanguage() {
  // Its entrance outlasts the languages screen's exit, and must report before that comes back.
  if (!IsAnimating()) {
    PanelsManager::Instance().ShowScreenOnFront(ScreenId::Languages);
  }
}

// One button serves both ways, by the login state at the moment of the press. The callbacks that
// touch this screen go through Guard with the screen as owner. The one that sends the login event
// captures nothing and needs no guard.
void UIScreenSettings::SocialLoginFacebook() {
  if (DUDERUzurido::FacebookIsLoggedIn()) {
    DUDERUzurido::FacebookLogOut(Guard(this, [this] { SocialSetButtonStateFacebook(); }));
    return;
  }
  // The picture is ignored. The account's name replaces the stored nickname, even one that the
  // player typed.
  const auto onProfile = [this](const std::shared_ptr<Texture>&, const std::string& name) {
    SetNickname(name);
    SocialSetButtonStateFacebook();
  };
  DUDERUzurido::FacebookLogInAndGetAvatarAndName(Guard(this, onProfile), [](bool succeeded) {
    if (succeeded) {
      FacebookTest::SendEvent_LogIn(FacebookTest::EnumFacebookTest::Settings);
    }
  });
}

void UIScreenSettings::NicknameEditEnd(const std::string& text) {
  // An empty entry becomes a guest name with a random six-digit number, such as "GUEST_482913", so
  // finishing an edit never stores an empty nickname.
  SetNickname(text.empty() ? fmt::format("GUEST_{}", Random::Range(100000, 999999)) : text);
  Panels::notificationController->ShowNotificationMsg(
      ScriptLocalization::Toasts::NicknameChanged());
}

// Stores the name and shows it in the field together, so that the two agree. The next entrance
// reads the same key.
void UIScreenSettings::SetNickname(const std::string& nickname) {
  platform::Prefs().SetString(DeviceKeys::kPlayerNickname, nickname);
  inputFieldBackground_->InputField().SetText(nickname);
}

}  // namespace gb
