/*
 * Holds the logo for 1.5 seconds, then hands over to the game screen and starts the game. OnStart
 * declares the intro the current screen and starts Init, which waits and then calls StartGame.
 * From there PanelsManager drives the exit, and its callbacks wake the widgets beside the screens
 * while the logo leaves.
 */
#include "interface/game_screen/ui_screen_intro.h"

#include "game/loop/game_manager.h"
#include "interface/currency/ui_virtual_currency_gold.h"
#include "interface/game_screen/ui_free_item_shortcut.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/overlays/ui_notification_controller.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_shitty_ploxa_helper.h"

namespace gb {
namespace {

constexpr float kIntroSeconds = 1.5f;

void PreapreUiComponents() {
  Panels::vcCurrencyGold->Prepare(false);
  Panels::vcCurrencyCrystals->Prepare(false);
  Panels::notificationController->GetNode().SetActive(true);
  Panels::freeItemShortcut->GetNode().SetActive(true);
  Panels::shittyPloxaHelper->GetNode().SetActive(true);
  Panels::onPrepareUiComponents.Raise();
}

void StartGame() {
  Panels::onIntroFinished.Raise();
  PanelsManager::Instance().ChangeScreen(
      ScreenId::Game, false,
      {.onScreenAnimateOut = PreapreUiComponents,
       .onScreenAnimateOutFinished = [] { Panels::vcCurrencyGold->TweenInButtonVcGold(); }});
  // ChangeScreen runs PreapreUiComponents before it returns, so the counters are prepared and the
  // widgets active by the time the game is initialised.
  GameManager::Instance().Init();
}

}  // namespace

ui::Group& AddTitlePicture(Node& parent) {
  auto& background = ui::AddGroup(parent, "imageBackground");
  theme::AddBackdrop(background, theme::kLagoon);
  theme::AddRays(background, 1500, kWhite.WithAlpha(0.55f)).At(0, 120);
  ui::AddImage(background, "logo", "logo").At(0, 120).Scaled(1.1f);
  return background;
}

UIScreenIntro::UIScreenIntro() : UIScreen(ScreenId::Intro) {
  GetNode().Add<UITweensIntro>(AddTitlePicture(GetNode()));
}

void UIScreenIntro::AnimateInFinished() {
  PanelsManager::Instance().ScreenAnimateInFinished();
}

void UIScreenIntro::OnStart() {
  // Without this the view would stay Unspecified, and ChangeScreen moves on only from a screen or
  // a popup.
  PanelsManager::Instance().SetCurrentPanelData(ViewType::Screen, ScreenId::Intro);
  StartRoutine(Init());
}

Task<> UIScreenIntro::Init() {
  co_await RealSeconds(kIntroSeconds);
  StartGame();
}

void UITweensIntro::PrepareScreen(bool ignoreAnimations) {
  // The fade starts from transparent; when animations are skipped the picture is opaque at once.
  imageBackground_.SetAlpha(ignoreAnimations ? 1 : 0);
}

void UITweensIntro::TweenIn(Sequence& sequence) {
  sequence.Join(ui::FadeTo(imageBackground_, 1, 0.2f, Ease::InQuart));
}

void UITweensIntro::TweenOut(Sequence& sequence) {
  sequence.Join(ui::FadeTo(imageBackground_, 0, 0.5f, Ease::InQuart));
}

}  // namespace gb
