/*
 * Fades a loading overlay in and out and holds the player's input meanwhile. `isEnabled_` stays
 * set from `Enable` until the fade-out has ended, not just until `Disable` is called. Separate
 * tween ids let each fade and the looping letters be stopped on their own.
 */
#include "interface/overlays/ui_overlay_loading.h"

#include "game/loop/game_manager.h"
#include "interface/navigation/back_button_controller.h"
#include "interface/theme/theme.h"
#include "interface/widgets/ui_element_rotator.h"

namespace gb {
namespace {

using BackState = BackButtonController::BackState;

constexpr const char* kFadeInId = "OverlayLoadingIn";
constexpr const char* kFadeOutId = "OverlayLoadingOut";
constexpr const char* kCharactersId = "OverlayLoadingChar";

// Releasing enables both, whatever their state was before the hold, so holds do not nest.
void HoldInput(bool hold) {
  GameManager::SetDragElementsEnabled(!hold);
  BackButtonController::Instance().SetCurrentBackState(hold ? BackState::Disabled
                                                            : BackState::Enabled);
}

}  // namespace

UIOverlayLoading::UIOverlayLoading()
    : containerOverlay_(ui::AddGroup(this, "containerOverlay").Hide()) {
  GamePorts::loadingOverlay.Connect(this);
  theme::AddDimmer(containerOverlay_);
  ui::AddImage(containerOverlay_, "spinner", "blade")
      .Size(200)
      .At(0, 130)
      .With<ReviviZi::UIElementRotator>(1.6f, Vec3(0, 0, -360));
  textLoading_ = &ui::AddLabel(containerOverlay_, "textLoading", theme::kTitleText)
                      .Term(ScriptTerms::Game::Loading)
                      .Size(900, 120)
                      .At(0, -60);

  infoInternetConnection_ =
      &theme::AddPanel(containerOverlay_, "infoInternetConnection", theme::kPanelWidth, 280)
           .At(0, -320);
  ui::AddImage(infoInternetConnection_, "icon", "no_internet").Size(150).At(-310, 8);
  ui::AddLabel(infoInternetConnection_, "textInfoInternetConnection", theme::kBodyText)
      .Term(ScriptTerms::Game::CheckInternetConnection)
      .Inset(250, 40, 80, 56);
}

void UIOverlayLoading::Enable(bool showInfoInternetConnection) {
  if (std::exchange(isEnabled_, true)) {
    return;
  }
  GetNode().SetActive(true);
  HoldInput(true);
  infoInternetConnection_->Show(showInfoInternetConnection);

  // A fade-out may be pending although `isEnabled_` was false, since `Disable` does not check it;
  // left running, it would hide the overlay again.
  KillTweens(kFadeOutId);
  containerOverlay_.Show().SetAlpha(0);
  ui::FadeTo(containerOverlay_, 1, ProjectConstants::tweenTimeInAlpha, Ease::InSine)
      .SetId(kFadeInId);
  TweenInContent();
}

void UIOverlayLoading::Disable() {
  constexpr float kLingerSeconds = 0.5f;
  // Both fades drive the same alpha, so the entrance has to stop before the exit starts.
  KillTweens(kFadeInId);
  ui::FadeTo(containerOverlay_, 0, ProjectConstants::tweenTimeOutAlpha, Ease::InSine)
      .SetDelay(kLingerSeconds)
      .SetId(kFadeOutId)
      .OnComplete([this] { AnimateOutFinished(); });
}

void UIOverlayLoading::TweenInContent() {
  constexpr float kStagger = 0.05f;
  const auto fade = [this](int character, float alpha, float seconds) -> Tween& {
    return TweenTo(ui::CharacterAlphaOf(*textLoading_, character), alpha, seconds)
        .SetEase(Ease::InSine);
  };
  Sequence& sequence = NewSequence(this);
  for (int i = 0; i < textLoading_->CharacterCount(); ++i) {
    // The last loop may have been killed halfway, leaving letters faint.
    textLoading_->SetCharacterAlpha(i, 1);
    // All letters fade out together, from 0.35 to 0.65 seconds into the loop.
    sequence.Insert(0.3f + kStagger, fade(i, 0, 0.3f));
  }
  for (int i = 0; i < textLoading_->CharacterCount(); ++i) {
    // Appended, so the letters come back one after another; the delay grows with the index, to
    // 0.15 seconds for the fourth.
    sequence.Append(fade(i, 1, 0.2f).SetDelay(kStagger * i));
  }
  sequence.SetLoops(kLoopForever).SetId(kCharactersId);
}

void UIOverlayLoading::AnimateOutFinished() {
  containerOverlay_.Hide();
  // The letters loop without end, so they must be killed; doing it here keeps them moving during
  // the fade-out.
  KillTweens(kCharactersId);
  isEnabled_ = false;
  HoldInput(false);
}

}  // namespace gb
